/*
 * Unpacks single members with Unpack_Archive_Member and checks the result code, the extracted file
 * and the tool's protocol. The fixture builds a folder tree in a temporary folder and points EXEC
 * and TEMP into it; Make_Archive then packs real archives with the system's 7za. With the exec
 * folder empty the function falls back to a tool outside it, while the tests that put their own
 * 7za there take over that choice. The tool's output is read back from temp/7zprot.txt.
 */
#include "widgets/zektools.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

const char SYSTEM_7ZA[] = "/usr/bin/7za";

// A folder with an archive of the given members, a destination, an empty
// program folder and TEMP, with EXEC and TEMP pointing there.
class UnpackTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (access(SYSTEM_7ZA, X_OK) != 0) GTEST_SKIP() << "no " << SYSTEM_7ZA;
    ASSERT_EQ(mkdir(dir.file("src").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(dir.file("ziel").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(dir.file("exec").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(dir.file("temp").c_str(), 0700), 0);
    destination = dir.file("ziel");
  }

  // Packs the members (name, content) into the archive with the real tool.
  void Make_Archive(const std::string &archive,
                    const std::vector<std::pair<std::string, std::string>> &members) {
    // The vector owns the path texts that argv points to. It must be complete before the first
    // c_str() is taken, since a growing vector moves its strings and can leave earlier pointers
    // dangling.
    std::vector<std::string> paths;
    for (const auto &m : members) {
      paths.push_back(dir.file("src/" + m.first));
      ASSERT_TRUE(Write_File_Bytes(paths.back(), m.second));
    }
    // The "--" ends the switches, so the archive name and the paths after it are read as names.
    // The members are packed by full path but are asked for by bare name later.
    std::vector<const char *> argv = {"7za", "a", "-y", "--", archive.c_str()};
    for (const std::string &p : paths) argv.push_back(p.c_str());
    // The vector ends with a null pointer, which marks the end of the arguments as in the exec
    // functions.
    argv.push_back(nullptr);
    ASSERT_EQ(ZekSpawnv_Output(SYSTEM_7ZA, argv.data(), dir.file("pack.log").c_str()), 0);
  }

  // dir comes first because the two Scoped_Env initialisers use it. They store only names; the
  // folders themselves are made later, in SetUp.
  Temp_Dir dir;
  std::string destination;
  Scoped_Env exec{"EXEC", dir.file("exec").c_str()};
  Scoped_Env temp{"TEMP", dir.file("temp").c_str()};
};

TEST_F(UnpackTest, ExtractsTheMemberAndWritesTheProtocol) {
  const std::string archive = dir.file("export.7z");
  Make_Archive(archive, {{"Tr\x84ger.EX2", "Stab 1\n"}, {"Andere.EX2", "nicht gebraucht\n"}});
  EXPECT_EQ(Unpack_Archive_Member(archive.c_str(), "Tr\x84ger.EX2", destination.c_str()),
            UNPACK_OK);
  EXPECT_EQ(Read_File_Bytes(destination + "/Tr\x84ger.EX2"), "Stab 1\n");
  // The second member proves that the name selects: unpacking the whole archive would leave this
  // file in the destination too.
  EXPECT_NE(access((destination + "/Andere.EX2").c_str(), F_OK), 0);
  EXPECT_NE(Read_File_Bytes(dir.file("temp/7zprot.txt")).find("Everything is Ok"),
            std::string::npos);
}

TEST_F(UnpackTest, NamesWithQuotesBlanksAndSwitchCharactersPassUnchanged) {
  ASSERT_EQ(mkdir(dir.file("Pos \"1\" Stahl").c_str(), 0700), 0);
  // Quotes and $(id) in the folder and archive names would be changed by a shell, so these names
  // arrive intact only when passed as separate arguments.
  const std::string archive = dir.file("Pos \"1\" Stahl/Export \"A\" $(id).7z");
  Make_Archive(archive, {{"-Teil.EX2", "minus\n"}, {"@Liste.EX2", "liste\n"}});
  ASSERT_EQ(mkdir(dir.file("Ziel \"2\"").c_str(), 0700), 0);
  const std::string target = dir.file("Ziel \"2\"");
  // 7za would take a leading "-" for a switch and a leading "@" for a list file. The "--" in front
  // of the names turns off both readings.
  EXPECT_EQ(Unpack_Archive_Member(archive.c_str(), "-Teil.EX2", target.c_str()), UNPACK_OK);
  EXPECT_EQ(Unpack_Archive_Member(archive.c_str(), "@Liste.EX2", target.c_str()), UNPACK_OK);
  EXPECT_EQ(Read_File_Bytes(target + "/-Teil.EX2"), "minus\n");
  EXPECT_EQ(Read_File_Bytes(target + "/@Liste.EX2"), "liste\n");
}

TEST_F(UnpackTest, TheProgramFoldersToolIsPreferredAndGetsTheArgumentVector) {
  const std::string archive = dir.file("export.7z");
  ASSERT_TRUE(Write_File_Bytes(archive, "kein Archiv"));
  // A stand-in that prints its arguments, one per line in brackets.
  const std::string fake = dir.file("exec/7za");
  // The doubled backslash leaves \n for the shell's printf to interpret. printf repeats its format
  // for each argument, which gives one bracketed line per argument, beginning with the script's
  // own path.
  ASSERT_TRUE(Write_File_Bytes(fake, "#!/bin/sh\nprintf '[%s]\\n' \"$0\" \"$@\"\n"));
  ASSERT_EQ(chmod(fake.c_str(), 0700), 0);
  // The archive is plain text and nothing is extracted, yet the result is UNPACK_OK: success
  // follows from the tool's exit status, not from a look at the destination.
  EXPECT_EQ(Unpack_Archive_Member(archive.c_str(), "-oTeil.EX2", destination.c_str()), UNPACK_OK);
  // The expected order is e, the destination joined to -o, -y, "--", archive, member. The member
  // "-oTeil.EX2" would redirect the output if it stood before the "--".
  EXPECT_EQ(Read_File_Bytes(dir.file("temp/7zprot.txt")), "[" + fake + "]\n[e]\n[-o" + destination +
                                                              "]\n[-y]\n[--]\n[" + archive +
                                                              "]\n[-oTeil.EX2]\n");
}

TEST_F(UnpackTest, FailureCodesInTheirOrder) {
  const std::string archive = dir.file("export.7z");
  Make_Archive(archive, {{"Teil.EX2", "x"}});
  const std::string missing = dir.file("fehlt.7z");
  // Make_Archive wrote this regular file, so it exists and can be written to, but it is no folder
  // and has to be refused as a destination.
  const std::string file_as_destination = dir.file("src/Teil.EX2");
  const char *a = archive.c_str();

  EXPECT_EQ(Unpack_Archive_Member(missing.c_str(), "Teil.EX2", destination.c_str()),
            UNPACK_ARCHIVE_UNREADABLE);
  EXPECT_EQ(Unpack_Archive_Member(nullptr, "Teil.EX2", destination.c_str()),
            UNPACK_ARCHIVE_UNREADABLE);
  EXPECT_EQ(Unpack_Archive_Member(a, "Teil.EX2", dir.file("fehlt").c_str()),
            UNPACK_DESTINATION_NOT_WRITABLE);
  EXPECT_EQ(Unpack_Archive_Member(a, "Teil.EX2", file_as_destination.c_str()),
            UNPACK_DESTINATION_NOT_WRITABLE);
  {
    Scoped_Env no_exec("EXEC", nullptr);
    Scoped_Env no_temp("TEMP", nullptr);
    // The archive and the destination are checked first.
    EXPECT_EQ(Unpack_Archive_Member(missing.c_str(), "Teil.EX2", destination.c_str()),
              UNPACK_ARCHIVE_UNREADABLE);
    EXPECT_EQ(Unpack_Archive_Member(a, "Teil.EX2", dir.file("fehlt").c_str()),
              UNPACK_DESTINATION_NOT_WRITABLE);
    // Both variables are unset here, so the code for EXEC shows that it is looked at before TEMP.
    EXPECT_EQ(Unpack_Archive_Member(a, "Teil.EX2", destination.c_str()), UNPACK_NO_EXEC);
  }
  {
    // The block above has ended and EXEC is set again, which leaves TEMP as the single cause.
    Scoped_Env no_temp("TEMP", nullptr);
    EXPECT_EQ(Unpack_Archive_Member(a, "Teil.EX2", destination.c_str()), UNPACK_NO_TEMP);
  }
  EXPECT_NE(access((destination + "/Teil.EX2").c_str(), F_OK), 0);
}

TEST_F(UnpackTest, ToolFailures) {
  // Not an archive: the tool fails.
  const std::string bad = dir.file("kaputt.7z");
  ASSERT_TRUE(Write_File_Bytes(bad, "kein Archiv"));
  EXPECT_EQ(Unpack_Archive_Member(bad.c_str(), "Teil.EX2", destination.c_str()),
            UNPACK_TOOL_FAILED);
  // The protocol is written for a failed run too, so the tool's message can be read afterwards.
  EXPECT_FALSE(Read_File_Bytes(dir.file("temp/7zprot.txt")).empty());
  // A tool of the program folder that cannot be started.
  const std::string archive = dir.file("export.7z");
  Make_Archive(archive, {{"Teil.EX2", "x"}});
  ASSERT_TRUE(Write_File_Bytes(dir.file("exec/7za"), "nicht ausf\x81hrbar"));
  // Without the execute bit the file is found but cannot be started. The result must be a failure,
  // not a silent change to the system's tool, which could have unpacked this valid archive.
  ASSERT_EQ(chmod(dir.file("exec/7za").c_str(), 0600), 0);
  EXPECT_EQ(Unpack_Archive_Member(archive.c_str(), "Teil.EX2", destination.c_str()),
            UNPACK_TOOL_FAILED);
  EXPECT_NE(access((destination + "/Teil.EX2").c_str(), F_OK), 0);
}

} // namespace
