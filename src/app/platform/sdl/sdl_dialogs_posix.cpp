// The question box. The game asks before its window exists, so the box is
// shown by a child process with video of its own: the game stays free to end
// on SIGTERM, SIGINT or SIGHUP while the box is open (SDL's box waits for
// its answer and lets no signal through), and video starts afresh for the
// window that follows.
#include <langinfo.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>

#include "app/platform/dialogs.h"
#include "app/platform/log.h"
#include "sdl_backend.h"
#include "sdl_question_box.h"

namespace plat {

namespace {

using sdl::kCancelCode;
using sdl::kNoCode;
using sdl::kYesCode;

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t stopSignal = 0;

void NoteStop(int signal) { stopSignal = signal; }

// SDL's box takes its locale from the environment, and X draws the
// question's UTF-8 text only under a UTF-8 one: started with a bare
// environment (the C locale) the box would come up empty.
void UseUtf8Text() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) setenv("LC_ALL", "C.UTF-8", 1);
}

// In the child: shows the box and answers with an exit code. SDL's box
// blocks its own process only.
[[noreturn]] void AskInChild(const char* captionCp932, const char* textCp932, const AnswerWords& words) {
    for (int s : kStopSignals) ::signal(s, SIG_DFL);
    sdl::UseRealDisplaysOnly();
    UseUtf8Text();
    // Without a display there is nothing to ask on: that answers No (windowed).
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) _exit(kNoCode);
    // A display that cannot show the box (no fonts for it, say) also answers
    // No, but the player is told why the question never came.
    const std::optional<int> pressed = sdl::ShowQuestionBox(captionCp932, textCp932, words);
    if (!pressed) Log("the screen question cannot be shown (SDL: %s): the game starts windowed", SDL_GetError());
    const int answer = pressed.value_or(kNoCode);
    // _exit: the child must not run the game's exit handlers, which write files.
    _exit(answer == kYesCode || answer == kNoCode ? answer : kCancelCode);
}

// Waits for the child's answer; a stop signal ends the box and then the game,
// as the signal would have without us.
int AwaitAnswer(pid_t child) {
    struct sigaction note{}, previous[std::size(kStopSignals)];
    note.sa_handler = NoteStop;
    sigemptyset(&note.sa_mask);
    stopSignal = 0;
    for (size_t i = 0; i < std::size(kStopSignals); ++i) {
        sigaction(kStopSignals[i], nullptr, &previous[i]);
        // A signal the game was started to ignore stays ignored.
        if (previous[i].sa_handler != SIG_IGN) sigaction(kStopSignals[i], &note, nullptr);
    }
    int status = 0;
    pid_t done = 0;
    int waitError = 0;
    for (;;) {
        done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) {
            waitError = errno;
            break;
        }
        if (stopSignal != 0) {
            // The box runs in a process group of its own, with whatever SDL starts for it.
            kill(-child, SIGKILL);
            waitpid(child, nullptr, 0);
            const int signal = stopSignal;
            ::signal(signal, SIG_DFL);
            raise(signal);
            _exit(128 + signal);
        }
        usleep(20 * 1000);
    }
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &previous[i], nullptr);
    if (done != child) {
        Log("the screen question got no answer (wait: %s): the game starts windowed", std::strerror(waitError));
        return kNoCode;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kCancelCode;
}

}  // namespace

Answer AskYesNoCancel(const char* captionCp932, const char* textCp932, const AnswerWords& words) {
    // A SIGCHLD ignored by whoever started us would take the child's answer away.
    struct sigaction childDefault{}, childBefore;
    childDefault.sa_handler = SIG_DFL;
    sigemptyset(&childDefault.sa_mask);
    sigaction(SIGCHLD, &childDefault, &childBefore);
    const pid_t child = fork();
    if (child < 0) {
        Log("the screen question cannot be shown (fork: %s): the game starts windowed", std::strerror(errno));
        sigaction(SIGCHLD, &childBefore, nullptr);
        return Answer::kNo;
    }
    if (child == 0) {
        setpgid(0, 0);
        AskInChild(captionCp932, textCp932, words);
    }
    setpgid(child, child);  // both sides, so the group exists whichever runs first
    const int answer = AwaitAnswer(child);
    sigaction(SIGCHLD, &childBefore, nullptr);
    switch (answer) {
        case kYesCode: return Answer::kYes;
        case kNoCode: return Answer::kNo;
        default: return Answer::kCancel;  // Cancel, Escape or the box closed
    }
}

}  // namespace plat
