#include <gtest/gtest.h>
#include "paramtable.h"
TEST(ParamTable, Placeholder) { EXPECT_EQ(ParamTable[0].id, 1); }
