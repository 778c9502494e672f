// Temporary directories and unique names.
#include "cc_temp.h"
#include "cc_test_util.h"

#include <set>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using TempNames = CcTest;

// Whether name is head, then n characters of [0-9a-z], then tail.
bool unique_form(const std::string &name, const std::string &head, size_t n, const std::string &tail)
{
    // The length is compared first, so the later compares and the loop stay inside name. For
    // "XdirX/cmd", 5 and ".bat" it must be 9 + 5 + 4 = 18.
    if (name.size() != head.size() + n + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(head.size() + n, tail.size(), tail) != 0)
        return false;
    for (size_t i = head.size(); i < head.size() + n; i++)
        if (!((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'a' && name[i] <= 'z')))
            return false;
    return true;
}

TEST_F(TempNames, UniqueNamesAreCreatedEmptyAndPrivate)
{
    fs::create_directory("XdirX");
    tmp_name *a = tmp_unique_name("XdirX", "cmdXXXXX.bat", 'X');
    tmp_name *b = tmp_unique_name("XdirX/", "cmdXXXXX.bat", 'X');
    ASSERT_TRUE(a && b);
    // Only the pattern's placeholders change, never the directory's.
    EXPECT_TRUE(unique_form(a->text, "XdirX/cmd", 5, ".bat")) << a->text;
    EXPECT_NE(a->text, b->text);
    // Without the fourth argument the file exists but no descriptor is kept open for it; the next
    // test passes true and gets one.
    EXPECT_EQ(a->fd, -1);
    struct stat sa;
    ASSERT_EQ(stat(a->text.c_str(), &sa), 0);
    EXPECT_EQ(sa.st_size, 0);
    EXPECT_EQ(sa.st_mode & 0777, 0600u);
    tmp_name_delete(a);
    tmp_name_free(b);
    // tmp_name_delete removed a's file while tmp_name_free left b's in place, so the one entry
    // left is b's: 3 + 5 + 4 = 12 characters.
    EXPECT_EQ(fs::directory_iterator("XdirX")->path().filename().string().size(), 12u);
}

TEST_F(TempNames, TakenNamesAreSkippedUntilAFreeOneTurnsUp)
{
    // Every two-digit name but one exists: the counter runs on to it.
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    fs::create_directory("d");
    // This makes 36 * 36 - 1 = 1295 files, leaving "tq7" as the one name that can still be
    // created.
    for (char x : std::string(digits))
        for (char y : std::string(digits))
            if (!(x == 'q' && y == '7'))
                touch(std::string("d/t") + x + y);
    tmp_name *n = tmp_unique_name("d", "tXX", 'X', true);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->text, "d/tq7");
    EXPECT_GE(n->fd, 0);
    tmp_name_delete(n);
    EXPECT_FALSE(fs::exists("d/tq7"));

    // A directory that takes no files gives none at once.
    EXPECT_EQ(tmp_unique_name("missing", "tXX", 'X'), nullptr);
    // A pattern without a placeholder offers a single name, and "d/t00" was taken by the loop
    // above.
    EXPECT_EQ(tmp_unique_name("d", "t00", 'X'), nullptr);
}

TEST_F(TempNames, DirectorySearchSkipsWhatIsNoDirectory)
{
    touch("afile");
    fs::create_directory("sub");
    // TMPDIR names a plain file, so the search moves on to TEMP, whose relative "sub" comes back
    // as a full path. With both unusable, /tmp is the answer.
    setenv("TMPDIR", "afile", 1);
    setenv("TEMP", "sub", 1);
    EXPECT_EQ(tmp_dir_find(nullptr), (dir / "sub").string());
    setenv("TEMP", "nothere", 1);
    EXPECT_EQ(tmp_dir_find(nullptr), "/tmp");
    // A usable directory passed as the argument wins over the environment.
    EXPECT_EQ(tmp_dir_find((dir / "sub").c_str()), (dir / "sub").string());
    EXPECT_EQ(tmp_dir_check(nullptr), std::nullopt);
    EXPECT_EQ(tmp_dir_check("afile"), std::nullopt);
}

TEST_F(TempNames, OwnTemporariesLandInTmpdirOrHereAndGoAtExit)
{
    cc_state st;
    std::string here = cc_temp_name(st, ".src");
    EXPECT_TRUE(unique_form(here, "cc", 6, ".src")) << here;
    fs::create_directory("t");
    // Blanks and tabs around the value must be stripped, or no directory of that name would be
    // found.
    setenv("TMPDIR", "  t\t", 1);
    std::string there = cc_temp_name(st, ".arg");
    EXPECT_TRUE(unique_form(there, "t/cc", 6, ".arg")) << there;
    // The suffixes differ anyway, so the stems are compared to show that the generated parts
    // differ too.
    EXPECT_NE(fs::path(here).stem(), fs::path(there).stem());
    EXPECT_TRUE(fs::exists(here) && fs::exists(there));
    EXPECT_EQ(st.temporaries, (cc_list{here, there}));

    touch("x.out");
    touch("keep.obj");
    // Listed intermediates go at exit along with the temporaries; keep.obj is in neither list and
    // must survive. The status passed in comes back unchanged.
    st.intermediates.push_back("x.out");
    EXPECT_EQ(cc_exit(st, 3), 3);
    EXPECT_FALSE(fs::exists(here) || fs::exists(there) || fs::exists("x.out"));
    EXPECT_TRUE(fs::exists("keep.obj"));

    // A directory that takes no files.
    setenv("TMPDIR", "nothere", 1);
    std::string err;
    EXPECT_EQ(cc_test_catch([&] { cc_temp_name(st, ".src"); }, &err), CC_EXIT_ERROR);
    EXPECT_EQ(err, "cckvn: can't access temporary directory\n");
}

} // namespace
