#include "stage_events.h"

#include <new>

#include "app/sound.h"
#include "world/play_state.h"

namespace {

// The running event ends at once, whatever its state. Without memory the
// game goes on with no event.
template <typename Event, typename... Args>
void Replace(Args... args) {
    DestroyCurrentEvent();
    currentEvent = new (std::nothrow) Event(args...);
}

}  // namespace

void StartStareMessage() { Replace<C_EventStareMessage>(); }
void StartStageTitle() { Replace<C_EventStageTitle>(); }
void StartWarning() { Replace<C_EventWarning>(); }
void StartBossText(int kind, int value) { Replace<C_EventBossText>(kind, value); }
void StartSpellDeclaration(int kind, int card, const C_ObjBase* boss) { Replace<C_EventSpell>(kind, card, boss); }

void StartStageResult() {
    Replace<C_EventResult>();
    FadeOutMusic();
}

void StartBloom() { Replace<C_EventBloom>(); }
