#pragma once
// Fatal assertions (ASSERT_*, FAIL) in a helper that end the whole test, for
// every test program's main.

namespace testing_support {

// Adds the listener that turns a helper's fatal failure into the end of its
// test. Called once by a test main, after its QApplication is made.
void endTestOnFatalFailure();

}  // namespace testing_support
