#pragma once

namespace workbench {

/// The whole program. Its exit code is 0, 1 after a failure, or 2 after a bad command line.
int RunProgram(int argc, char** argv);

} // namespace workbench
