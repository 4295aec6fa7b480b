#pragma once
// The operating system's question box and folders.

namespace plat {

enum class Answer { kYes, kNo, kCancel };

// Yes/No/Cancel with the question icon. Without a display the answer is No;
// so it is, with a line in the log, when a display cannot show the box.
Answer AskYesNoCancel(const char* captionCp932, const char* textCp932);
// An existing folder is no error.
bool MakeFolder(const char* path);

}  // namespace plat
