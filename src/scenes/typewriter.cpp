/*
 * Reveals text by a byte budget of twice the caller's counter. Each string takes its whole length
 * from the budget, so the next one on the row or in the list starts only when bytes remain after
 * it.
 */
#include "typewriter.h"

#include <cstring>
#include <string>

#include "app/fonts.h"
#include "app/platform/font.h"
#include "app/platform/text.h"

namespace {

// Draws what the budget allows of `text` and answers what is left of it.
int DrawWithBudget(int x, int y, const char* text, int budget) {
    // A null text costs nothing, so the items after it still type out.
    if (budget <= 0 || !text) return budget;
    const std::string_view whole(text);
    const std::string cut(text::CutBytes(whole, budget));
    plat::DrawText(x, y, cut.c_str(), plat::GetColor(255, 255, 255), fonts[kFont18].handle);
    // Charges the full length even when the text was cut: a budget of 6 and a 10-byte text give
    // -4, which ends the callers' loops.
    return budget - static_cast<int>(whole.size());
}

}  // namespace

void DrawTypewriterString(int x, int y, const char* text, int counter) {
    DrawWithBudget(x, y, text, 2 * counter);
}

void DrawTypewriterLines(int x, int y, const char* const* lines, int lineCount, int counter) {
    int budget = 2 * counter;
    for (int i = 0; i < lineCount && budget > 0; ++i) budget = DrawWithBudget(x, y + 30 * i, lines[i], budget);
}

void DrawTypewriterRow(int y, std::initializer_list<int> xs, std::initializer_list<const char*> items,
                       int counter) {
    int budget = 2 * counter;
    auto x = xs.begin();
    for (auto item = items.begin(); item != items.end() && x != xs.end() && budget > 0; ++item, ++x)
        budget = DrawWithBudget(*x, y, *item, budget);
}
