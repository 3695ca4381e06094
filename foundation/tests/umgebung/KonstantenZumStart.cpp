// Part of every test program: before each test the tuning constants are read where the program runs
// (the folder it started in, which every test returns to), as the game reads them in the folder it
// runs in. Without it, a constant first used while a test has entered a data root of its own would
// keep that root's value for the tests after it. A test that wants other values writes a constants
// file and calls KKonstanten::zuruecksetzen itself, and once more when it is done.

#include "foundation/KKonstanten.h"

#include <gtest/gtest.h>

namespace
{
class CKonstantenZumStart : public ::testing::EmptyTestEventListener
{
public:
  void OnTestStart(const ::testing::TestInfo &) override { KKonstanten::ladeListen(); }
};

[[maybe_unused]] const bool gKonstantenZumStart = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new CKonstantenZumStart);
  return true;
}();
} // namespace
