#pragma once

class Clock;
class Log;

namespace workbench {

struct Options;

/// The whole program. Its exit code is 0, 1 after a failure, or 2 after a bad command line.
int RunProgram(int argc, char** argv);

/// The workbench's window on the desk, in the application that has been made, until it closes. A start that is
/// refused, a desk that cannot be opened or made, ends it at once with 1, saying why on standard error and in a box.
int RunWorkbench(const Options& options, Clock& clock, Log& log);

} // namespace workbench
