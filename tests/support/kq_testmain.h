#pragma once

// The test files of one folder of tests/ share one program (built by kq_add_tests in
// cmake/KqHelpers.cmake); each file registers its entry under its own name, and the shared main()
// (kq_testmain.cpp) runs the one named first on the command line, as if it were that file's own
// main(): "im_chat_tests tst_inputpanel -v2 someFunction".
namespace KqTest {

// What a test file's own main() would be.
using Entry = int (*)(int argc, char* argv[]);

// A file-scope object of this type registers a test file's entry before main() runs.
struct EntryRegistration {
    EntryRegistration(const char* name, Entry entry);
};

} // namespace KqTest

// KQ_TEST_ENTRY(argc, argv) { ... }: the test file's entry, registered under the name kq_add_tests
// gives the file (KQ_TEST_NAME, its file name without the extension). The body is what main() was.
#define KQ_TEST_ENTRY(argc, argv)                                                                 \
    static int kqTestEntry(int argc, char* argv[]);                                               \
    static const KqTest::EntryRegistration kqTestEntryRegistration(KQ_TEST_NAME, &kqTestEntry);   \
    static int kqTestEntry(int argc, char* argv[])
