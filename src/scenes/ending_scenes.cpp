/*
 * Plays the three closing sequences of a game as frame-counted scenes: Update advances counters
 * and opacities, and Draw renders the state they are in. The slide show walks through stepIndex_
 * and restarts stepFrame_ at each new step. The narrative ending walks through phase_ and reuses
 * the inherited counter, first as a fade clock and then as the number of typed steps. All of them
 * leave by asking menuSystem for the result screen, with a code for what follows it. Progress and
 * clear counts are written just before that request, and a replay leaves the two longer endings by
 * an earlier exit that skips them.
 */
#include "ending_scenes.h"

#include <algorithm>

#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/game_texts.h"
#include "app/sound.h"
#include "app/system_data.h"
#include "game_end_dialogs.h"
#include "game_link.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "menu_system.h"
#include "typewriter.h"

namespace {

// Both ends count, so a range such as 0..130 covers 131 frames; the fades below rely on this to go
// up and down by equal amounts.
bool In(int frame, int first, int last) { return frame >= first && frame <= last; }

void CountClear() {
    if (!GameCounts()) return;
    // The difficulty comes from the running game and indexes an array, so a value outside the
    // tables is dropped.
    const int d = PlayedDifficulty();
    if (d >= 0 && d < kScoreTables) ++systemData->clearCounts[d];
}

// Places the picture by its middle on the 800x600 screen, so cells of 64x512 and 512x64 both sit
// right without knowing their size. The blend mode stays set afterwards; the scenes put it back
// themselves.
void DrawCentred(int handle, int opacity) {
    plat::SetBlendMode(plat::kBlendAlpha, opacity);
    plat::DrawRotated(400, 300, 1.0, 0.0, handle, true);
}

void DrawAt(int x, int y, int handle, int opacity) {
    plat::SetBlendMode(plat::kBlendAlpha, opacity);
    plat::DrawImage(x, y, handle, true);
}

// Every picture of the endings carries text, except the illustrations.
int Load(const char* path) { return plat::LoadImage(LanguagePicture(path).c_str()); }

// `total` equals columns times rows, and `handles` needs room for that many. Four 512x64 cells in
// one column come from a 512x256 sheet.
void LoadCells(const char* path, int total, int columns, int rows, int w, int h, int* handles) {
    plat::LoadDividedImage(LanguagePicture(path).c_str(), total, columns, rows, w, h, handles);
}

void Release(const int* handles, int count) {
    for (int i = 0; i < count; ++i)
        if (handles[i] > 0) plat::DeleteHandle(handles[i]);
}

// Each page of the narrative ending, and the counts where its text stops
// (the ends of its sentences, in two-byte steps typed) per language; the last
// count ends the page. An English stop needs an even byte count there, or
// the next line's first letter would show.
struct Page {
    // Entries past lineCount are zero and not kTextCount, so readers must stop at lineCount.
    TextId lines[13];  // kTextCount: an empty line
    int lineCount;
    // Unused places are zero. A search beyond stopCount would match counter 0 and hold the page
    // before its first letter.
    int stops[kLanguageCount][6];
    int stopCount;
};

const Page* Pages() {
    // The size is tied to kPages, which also decides when the last page is over; a further page
    // needs both changed.
    static const Page kPages[C_ExEnding::kPages] = {
        {{kTxExPage0Line0, kTxExPage0Line1, kTxExPage0Line2, kTxExPage0Line3, kTxExPage0Line4, kTextCount,
          kTxExPage0Line6, kTxExPage0Line7, kTxExPage0Line8},
         9, {{32, 89, 124}, {46, 126, 160}}, 3},
        {{kTxExPage1Line0, kTxExPage1Line1, kTxExPage1Line2, kTxExPage1Line3, kTxExPage1Line4, kTxExPage1Line5,
          kTextCount, kTxExPage1Line7, kTxExPage1Line8, kTxExPage1Line9, kTextCount, kTxExPage1Line11,
          kTxExPage1Line12},
         13, {{24, 61, 84, 126, 151}, {37, 77, 105, 151, 172}}, 5},
        {{kTxExPage2Line0, kTxExPage2Line1, kTxExPage2Line2, kTextCount, kTxExPage2Line4, kTxExPage2Line5,
          kTxExPage2Line6, kTextCount, kTxExPage2Line8},
         9, {{45, 85, 101}, {53, 109, 127}}, 3},
        {{kTxExPage3Line0, kTxExPage3Line1, kTextCount, kTxExPage3Line3, kTxExPage3Line4},
         5, {{9, 19, 60}, {8, 13, 62}}, 3},
    };
    return kPages;
}

}  // namespace

void C_BadEnding::Update() {
    if (counter >= 200 && Pressed(Action::decide)) menuSystem.RequestResult(kResultToSaveAsk);
    ++counter;
}

void C_BadEnding::Draw() { DrawTypewriterString(320, 290, Tx(kTxNotEnoughSpring), counter); }

C_GoodEnding::C_GoodEnding(ISceneChanger* changer) : C_BaseScene(changer) {
    static const char* const kPictures[5] = {
        "data\\img\\System\\ED\\ED_Graphic1.png", "data\\img\\System\\ED\\ED_Graphic2.png",
        "data\\img\\System\\ED\\ED_Graphic3.png", "data\\img\\System\\ED\\ED_Graphic4.png",
        "data\\img\\System\\ED\\ED_Graphic5.png",
    };
    for (int k = 0; k < 5; ++k) pictures_[k] = plat::LoadImage(kPictures[k]);
    // The opening lines are columns in Japanese, lines in English.
    if (InEnglish())
        LoadCells("data\\img\\System\\ED\\ED_Text0.png", 4, 1, 4, 512, 64, text0_);
    else
        LoadCells("data\\img\\System\\ED\\ED_Text0.png", 4, 4, 1, 64, 512, text0_);
    text1_ = Load("data\\img\\System\\ED\\ED_Text1.png");
    text2_ = Load("data\\img\\System\\ED\\ED_Text2.png");
    LoadCells("data\\img\\System\\ED\\ED_Text3.png", 4, 1, 4, 512, 128, text3_);
    LoadCells("data\\img\\System\\ED\\ED_Text4.png", 2, 1, 2, 512, 192, text4_);
    text5_ = Load("data\\img\\System\\ED\\ED_Text5.png");
    text6_ = Load("data\\img\\System\\ED\\ED_Text6.png");
}

C_GoodEnding::~C_GoodEnding() {
    Release(pictures_, 5);
    Release(text0_, 4);
    Release(text3_, 4);
    Release(text4_, 2);
    // Release wants an array, so the single handles are gathered into a temporary one.
    const int singles[] = {text1_, text2_, text5_, text6_};
    Release(singles, 4);
}

void C_GoodEnding::Update() {
    // Only those who have seen the ending before may hurry it.
    const int runs = systemData->progress >= 6 && input.counts[Action::decide] != 0 ? 6 : 1;
    // Hurrying runs whole frames six times instead of raising the frame number by six, so tests
    // for one exact frame, such as the music fade at 500, are still met. The kDone check stops the
    // loop in mid-batch, so the result is requested once.
    for (int i = 0; i < runs && stepIndex_ != kDone; ++i) RunStep();
}

void C_GoodEnding::RunStep() {
    switch (stepIndex_) {
        case 0:
            OpeningTexts();
            break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            PictureStep();
            break;
        case 6:
            ClosingText();
            break;
    }
}

// Counts the frame just handled, so a step of 750 handles frames 0..749. It tests for equality and
// must be called once per frame.
bool C_GoodEnding::StepEnds(int length) { return ++stepFrame_ == length; }

void C_GoodEnding::NextStep() {
    ++stepIndex_;
    stepFrame_ = 0;
    // Each step fades in from nothing, so no remainder of the last fade may carry over.
    opacityA_ = opacityB_ = 0;
}

void C_GoodEnding::Finish(int resultNext) {
    stepIndex_ = kDone;
    menuSystem.RequestResult(resultNext);
}

void C_GoodEnding::OpeningTexts() {
    const int f = stepFrame_;
    // Four texts, 400 frames apart. Each rises by 2 over 131 frames (262) and falls by the same
    // amount. At frame 400 the first text's last fall and the second's first rise cancel out, just
    // as cell_ moves on to the next sheet cell.
    for (int start = 0; start <= 1200; start += 400) {
        if (In(f, start, start + 130)) opacityB_ += 2;
        if (In(f, start + 270, start + 400)) opacityB_ -= 2;
    }
    if (f == 400 || f == 800 || f == 1200) ++cell_;
    // The white goes once the fourth text has faded at frame 1600. It falls from 255 to -7, and
    // Draw stops painting it as soon as it is no longer above 0.
    if (In(f, 1600, 1730)) cover_ -= 2;
    if (!StepEnds(1750)) return;
    if (ReplayPlaying()) {
        // A replay shows no more than this.
        FadeOutMusic();
        Finish(kResultToContinue);
        return;
    }
    NextStep();
}

void C_GoodEnding::PictureStep() {
    // The picture comes first and its text 300 frames later; both leave together from frame 600.
    // The last 19 frames are empty before the next step.
    const int f = stepFrame_;
    if (In(f, 0, 130)) opacityA_ += 2;
    if (In(f, 300, 430)) opacityB_ += 2;
    if (In(f, 600, 730)) {
        opacityA_ -= 2;
        opacityB_ -= 2;
    }
    if (StepEnds(750)) NextStep();
}

void C_GoodEnding::ClosingText() {
    const int f = stepFrame_;
    if (In(f, 100, 350)) opacityB_ += 1;
    if (In(f, 500, 750)) opacityB_ -= 1;
    if (f == 500) FadeOutMusic();
    if (!StepEnds(900)) return;
    // Raises progress from exactly 5, so a player who is already further on isn't set back.
    if (GameCounts() && systemData->progress == 5) systemData->progress = 6;
    CountClear();
    Finish(kResultToSaveAsk);
}

void C_GoodEnding::Draw() {
    // Painted before the step's content, so the opening texts stand on the white instead of under
    // it.
    if (cover_ > 0) {
        plat::SetBlendMode(plat::kBlendAlpha, cover_);
        DrawWhiteBox(0, 0, 800, 600, true);
    }
    switch (stepIndex_) {
        case 0:
            DrawCentred(text0_[cell_], opacityB_);
            break;
        case 1:
            DrawCentred(pictures_[0], opacityA_);
            DrawAt(-30, 520, text1_, opacityB_);
            break;
        case 2:
            DrawCentred(pictures_[1], opacityA_);
            DrawAt(10, 30, text2_, opacityB_);
            break;
        case 3: {
            DrawCentred(pictures_[2], opacityA_);
            static const int kAt[4][2] = {{20, 25}, {370, 150}, {40, 330}, {430, 450}};
            for (int k = 0; k < 4; ++k) DrawAt(kAt[k][0], kAt[k][1], text3_[k], opacityB_);
            break;
        }
        case 4:
            DrawCentred(pictures_[3], opacityA_);
            DrawAt(430, 50, text4_[0], opacityB_);
            DrawAt(550, 230, text4_[1], opacityB_);
            break;
        case 5:
            DrawCentred(pictures_[4], opacityA_);
            DrawAt(20, 50, text5_, opacityB_);
            break;
        case 6:
            DrawCentred(text6_, opacityB_);
            break;
        default:
            break;
    }
    // The helpers leave their last opacity behind, which would otherwise tint whatever is drawn
    // next.
    plat::SetBlendMode(plat::kBlendAlpha, 255);
}

C_ExEnding::C_ExEnding(ISceneChanger* changer) : C_BaseScene(changer) {
    pictures_[0] = Load("data\\img\\System\\ChEx\\ChEx_Text9.png");
    pictures_[1] = Load("data\\img\\System\\ChEx\\ChEx_Text10.png");
}

C_ExEnding::~C_ExEnding() { Release(pictures_, 2); }

void C_ExEnding::Update() {
    if (finished_) return;
    if (phase_ < kFirstPagePhase)
        UpdatePicture(phase_ == 0 ? 500 : 550);
    else
        UpdatePage();
}

// Fades one picture in and out on `counter`. At frame 250 the rise and the fall both apply and
// cancel out, so the first picture peaks at 250.
void C_ExEnding::UpdatePicture(int length) {
    if (In(counter, 0, 250)) opacity_ += 1;
    if (In(counter, 250, 500)) opacity_ -= 1;
    if (++counter < length) return;
    counter = 0;
    // A replay ends after the second picture. phase_ stays 1, so Draw keeps to the picture branch
    // and doesn't touch the pages.
    if (phase_ == 1 && ReplayPlaying()) {
        finished_ = true;
        menuSystem.RequestResult(kResultToSaveAsk);
        return;
    }
    ++phase_;
}

// Types one step per frame until `counter` equals a stop, then waits for decide. With stops 32, 89
// and 124, decide at 32 moves on to 33 and typing resumes; decide at 124 turns the page. Since the
// counter grows by one at a time, no stop can be jumped over.
void C_ExEnding::UpdatePage() {
    const Page& page = Pages()[phase_ - kFirstPagePhase];
    const int* stops = page.stops[static_cast<int>(GameLanguage())];
    const int* stopsEnd = stops + page.stopCount;
    const bool stopped = std::find(stops, stopsEnd, counter) != stopsEnd;
    if (!stopped) {
        ++counter;
        return;
    }
    if (!Pressed(Action::decide)) return;
    if (counter != stops[page.stopCount - 1]) {
        ++counter;
        return;
    }
    counter = 0;
    if (++phase_ == kFirstPagePhase + kPages) Finish();
}

void C_ExEnding::Finish() {
    finished_ = true;
    // This sets progress outright, whatever it was before, unlike the slide show's ending.
    if (GameCounts()) systemData->progress = 7;
    CountClear();
    menuSystem.RequestResult(kResultToSaveAsk);
}

void C_ExEnding::Draw() {
    if (phase_ < kFirstPagePhase) {
        DrawCentred(pictures_[phase_], opacity_);
        plat::SetBlendMode(plat::kBlendAlpha, 255);
        return;
    }
    // After the last page phase_ is one past the table, so this has to come before the page
    // lookup.
    if (finished_) return;
    const Page& page = Pages()[phase_ - kFirstPagePhase];
    // Just the first lineCount pointers are filled; the rest stay unset, and the count passed
    // below keeps them from being read.
    const char* lines[std::size(page.lines)];
    for (int i = 0; i < page.lineCount; ++i) lines[i] = Tx(page.lines[i]);
    DrawTypewriterLines(100, 100, lines, page.lineCount, counter);
}
