#pragma once
// The operating system's question box and folders.

namespace plat {

enum class Answer { kYes, kNo, kCancel };

// The words on its buttons, CP932, in the player's language.
struct AnswerWords {
    const char* yes;
    const char* no;
    const char* cancel;
};

// Yes/No/Cancel, in that order from the left on every system. Without a
// display the answer is No; so it is, with a line in the log, when a display
// cannot show the box.
Answer AskYesNoCancel(const char* captionCp932, const char* textCp932, const AnswerWords& words);
// An existing folder is no error.
bool MakeFolder(const char* path);

}  // namespace plat
