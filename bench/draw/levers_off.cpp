/*
 * Turns the comma-separated environment list into flags on the backend's shared lever record: each
 * named lever goes off, the other four or fewer go on, and without the variable nothing is
 * touched.
 */
#include "levers_off.h"

#include <cstdlib>
#include <string>

#include "app/platform/sdl/sdl_backend.h"

void SwitchLeversOff() {
    const char* off = std::getenv("ZELTAVO_LEVERS_OFF");
    if (!off) return;
    // Commas at both ends let whole names match: "atlas,beams" becomes ",atlas,beams,", which
    // holds ",beams,". Spaces are not trimmed.
    const std::string names = std::string(",") + off + ",";
    auto named = [&](const char* name) {
        return names == ",all," || names.find(std::string(",") + name + ",") != std::string::npos;
    };
    plat::sdl::DrawLevers& levers = plat::sdl::Levers();
    levers.atlas = !named("atlas");
    levers.skipInvisible = !named("skipInvisible");
    levers.cull = !named("cull");
    levers.beams = !named("beams");
    levers.handOver = !named("handOver");
}
