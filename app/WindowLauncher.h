#pragma once

namespace gaspipe {

// Starts the window program, gaspipe-window, with the same arguments: on POSIX
// in place of this process, elsewhere as a child whose exit status it returns.
// It is looked for beside this program, then in the folder the installation
// puts it in. Returns 2 with a message on standard error when it cannot start.
int startWindowProgram(char** argv);

}  // namespace gaspipe
