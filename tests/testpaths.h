#pragma once

#include <QString>

// Where the programs under test and the checkout are. They come from a file
// generated in each build tree rather than from compile options, so that no
// test's compile command names its tree and the compiler cache serves the
// tests of every clone alike.
QString GuiProgramPath();
QString CliProgramPath();
QString CliModulePath();
QString SimProgramPath();
QString SourceDir();
