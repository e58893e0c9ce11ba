#pragma once

// Where the programs under test and the checkout are. They come from a file
// generated in each build tree rather than from compile options, so that no
// test's compile command names its tree and the compiler cache serves the
// tests of every clone alike.
const char* GuiProgramPath();
const char* CliProgramPath();
const char* CliModulePath();
const char* SimProgramPath();
const char* SourceDir();
