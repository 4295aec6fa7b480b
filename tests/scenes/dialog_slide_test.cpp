/*
 * Checks a dialog's position and opacity at chosen frame counters, for opening and closing.
 */
#include "scenes/dialog_slide.h"

#include <gtest/gtest.h>

TEST(DialogSlide, OpensFromTheRightAndClosesToTheLeftWithTheirFades) {
    struct Case {
        bool closing;
        int counter, x, alpha;
    };
    // At counter 6 both have moved 327 left, but opacity rises 10 a frame and falls 20: 60 against
    // 255 - 120 = 135.
    const Case cases[] = {
        {false, 0, 1000, 0},  {false, 6, 673, 60},   {false, 45, 201, 255}, {false, 99, 200, 255},
        {true, 0, 200, 255},  {true, 6, -127, 135},  {true, 13, -364, 0},   {true, 60, -600, 0},
    };
    for (const Case& c : cases) {
        const DialogSlide slide = c.closing ? ClosingSlide(c.counter) : OpeningSlide(c.counter);
        EXPECT_EQ(slide.x, c.x) << c.closing << " " << c.counter;
        EXPECT_EQ(slide.alpha, c.alpha) << c.closing << " " << c.counter;
    }
}
