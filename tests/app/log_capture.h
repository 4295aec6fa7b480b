#pragma once
// What the platform logs (stderr, one UTF-8 line per message) while `action` runs.
#include <gtest/gtest.h>

#include <string>

template <typename Action>
std::string LoggedBy(Action action) {
    ::testing::internal::CaptureStderr();
    action();
    return ::testing::internal::GetCapturedStderr();
}
