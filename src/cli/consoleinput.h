#pragma once

// Standard input read without waiting, for a key press that confirms the next
// step while the program is busy.
enum class PendingInput { Nothing, Byte, Ended };

// Reads one byte into c when one waits; Ended once nothing more can come.
PendingInput ReadPendingInput(char& c);
