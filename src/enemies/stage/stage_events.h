#pragma once
// The stage events: the chapter's opening message, its title, the boss
// warning, the boss's name and cut-in, a spell declaration, the bloom flash
// and the chapter result. Each start operation replaces the running event.
#include <array>
#include <cstdint>

#include "world/obj_base.h"
#include "world/stage_event.h"

// What the state digest tells the events apart by.
enum EventKind : int {
    kEventStareMessage = 1,
    kEventStageTitle,
    kEventWarning,
    kEventBossText,
    kEventSpell,
    kEventResult,
    kEventBloom,
};

// Three vertical text strips over a black field that opens into white.
class C_EventStareMessage : public C_EventBase {
public:
    bool Update() override;
    void Draw() override;
    void HashState(StateHash& h) const override;

    int screenAlpha = 255;
    std::array<int, 3> lineAlpha{};
    int gap = 0;  // half the width of the white opening
};

// Two mirrored title lines sliding apart at the top and bottom of the field.
class C_EventStageTitle : public C_EventBase {
public:
    bool Update() override;
    void Draw() override;
    void HashState(StateHash& h) const override;

    double slide = 0;
    int alpha = 0;
    double lineScale = 0;
    std::array<double, 5> charScale{};
};

// Four alarm flashes and a turning emblem.
class C_EventWarning : public C_EventBase {
public:
    bool Update() override;
    void Draw() override;
    void HashState(StateHash& h) const override;

    double angle = 0;  // degrees
    int flashAlpha = 0;
    int alarms = 0;
};

// The boss's name and its cut-in sweeping in.
class C_EventBossText : public C_EventBase {
public:
    C_EventBossText(int kind, int value) : kind(kind), value(value) {}
    bool Update() override;
    void Draw() override;
    void HashState(StateHash& h) const override;

    int kind;   // the chapter whose pictures are shown
    int value;  // a variant within the chapter
    double slide = 2.0;
    int alpha = 255;
    double stretch = 5.0;
    int bandHalf = 0;
};

// A spell card's name beside the field with a glow in the boss's attribute.
class C_EventSpell : public C_EventBase {
public:
    C_EventSpell(int kind, int card, const C_ObjBase* boss) : kind(kind), card(card), boss(boss) {}
    bool Update() override;
    void Draw() override;
    void HashState(StateHash& h) const override;
    // Fades the declaration out.
    void Close() override { closing = true; }

    int kind;
    int card;
    const C_ObjBase* boss;
    int alpha = 255;
    double stretch = 5.0;
    bool closing = false;
};

// Five bars with the chapter's figures, the clear bonus and the grade; the
// decide button then ends the chapter. Never ends by itself.
class C_EventResult : public C_EventBase {
public:
    bool Update() override;
    void Draw() override;
    void HashState(StateHash& h) const override;

    int fadeAlpha = 0;
    std::int32_t bonus = 0;
    std::array<int, 5> barHalf{};
    bool stageFinished = false;  // the chapter is ended once, however long decide is held
};

// A grid of inverted bars and the six bloom characters.
class C_EventBloom : public C_EventBase {
public:
    bool Update() override;
    void Draw() override;
    void HashState(StateHash& h) const override;

    int barHalf = 0;
};

void StartStareMessage();
void StartStageTitle();
void StartWarning();
void StartBossText(int kind, int value);
// `boss` colours the glow; null draws it white.
void StartSpellDeclaration(int kind, int card, const C_ObjBase* boss);
// Also fades the music out.
void StartStageResult();
void StartBloom();
