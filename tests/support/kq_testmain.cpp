// The main() of every test program: runs the test file named by the first argument, with that
// argument taken out, so the test sees the command line its own program would have had.

#include "kq_testmain.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace KqTest {

namespace {
// Filled by the test files' registrations before main(), in no fixed order: made on first use.
std::map<std::string, Entry>& entries()
{
    static std::map<std::string, Entry> registered;
    return registered;
}
} // namespace

EntryRegistration::EntryRegistration(const char* name, Entry entry)
{
    if (!entries().emplace(name, entry).second) {
        std::fprintf(stderr, "two test files register the entry %s\n", name);
        std::abort();
    }
}

} // namespace KqTest

int main(int argc, char* argv[])
{
    const auto& entries = KqTest::entries();
    const auto found = argc > 1 ? entries.find(argv[1]) : entries.end();
    if (found == entries.end()) {
        if (argc > 1)
            std::fprintf(stderr, "no test named %s in this program\n", argv[1]);
        std::fprintf(stderr, "usage: %s <test> [QtTest options and functions]\ntests:\n", argc > 0 ? argv[0] : "");
        for (const auto& entry : entries)
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    for (int i = 1; i < argc; ++i)
        argv[i] = argv[i + 1]; // argv[argc] is the terminating null pointer
    return found->second(argc - 1, argv);
}
