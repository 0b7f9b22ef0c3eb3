/*
 * Hands the command line to RunProgram and exits with its result.
 */
#include "workbench/app/program.h"

int main(int argc, char** argv)
{
    return workbench::RunProgram(argc, argv);
}
