/*
 * Tests how a file descriptor is split into lines, then runs the command-line player on a one-room
 * game in a scratch folder and compares its exit status, output and errors with what is expected.
 * WriteTinyGame saves the game, In makes options that point at it, and Play passes typed lines
 * through a file and returns an Outcome. The transcript tests record a run first and then check
 * that recording. WriteTranscripts fills a folder with good and spoiled recordings for the
 * check-all tests, and needs WriteTinyGame to have filled the same folder before it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../core/scratch_dir.h"
#include "core/cp1252.h"
#include "database/condacts.h"
#include "database/project.h"
#include "fd_line_source.h"
#include "interpreter/input_rule_cases.h"
#include "player.h"
#include "player_options.h"

namespace fw::play {
namespace {

using Lines = std::vector<std::string>;
using fw::testing::ScratchDir;

Lines ReadAll(LineSource& source) {
  Lines lines;
  std::string line;
  while (source.ReadLine(line)) lines.push_back(line);
  return lines;
}

// An empty line between two line feeds comes back as an empty string, not skipped, and "last" is
// delivered although no line feed ends it.
TEST(FdLineSourceTest, SplitsAtLineFeedsDropsCarriageReturnsAndKeepsALastOpenLine) {
  ScratchDir dir;
  const std::string long_line(200000, 'x');  // longer than one block
  dir.Write("in", "one\r\n\ntwo\n" + long_line + "\nlast");
  const int fd = ::open((dir / "in").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  int waits = 0;
  FdLineSource source(fd, [&waits] { ++waits; });
  EXPECT_EQ(ReadAll(source), (Lines{"one", "", "two", long_line, "last"}));
  EXPECT_GE(waits, 2);  // told before every read
  ::close(fd);
}

// A small game saved to a scratch folder; Project.Int is left out, so the defaults are used.
void WriteTinyGame(const ScratchDir& dir,
                   const std::string& hall_text = "You are in a caf\xE9.") {  // Windows-1252
  Project p(dir.path());
  p.settings = {1, 5, 50};
  p.vocabulary.Append(MGameVocab{"NORTH", kNoun, 1});
  p.vocabulary.Append(MGameVocab{"QUIT", kVerb, 2});
  MGameLocation hall;
  hall.number = 1;
  hall.text = hall_text;
  // An exit's index is the value of its direction word less one, so NORTH (value 1) uses Exits[0].
  // It leads back to location 1: going north describes the hall again, and the game's one exit can
  // be reached.
  hall.Exits[0] = 1;
  p.locations.Append(hall);
  MGameTable table;
  table.TableNumber = 3;
  // The 2 is QUIT's value in the vocabulary above; the 0 stands for no particular second word,
  // which the coverage report shows as "QUIT *".
  table.Table.push_back(MGameTableEntry{{{CodeOf("END"), 0, 0}}, 2, 0});  // QUIT: END
  p.tables.AddTable(table);
  for (ProjectFile f : {ProjectFile::kSettings, ProjectFile::kVocabulary, ProjectFile::kLocations,
                        ProjectFile::kTables}) {
    // A failed ASSERT returns from this helper only; the calling test goes on with whatever files
    // were saved by then.
    ASSERT_TRUE(p.Save(f));
  }
}

// What one run of the player left behind. PlayWithoutPrivilege sets status to -1 when its child
// process did not exit normally.
struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

// Reads a stream from its start, since the writer left the position at the end, and then closes
// it. Each stream can therefore be slurped once, and must not be used afterwards.
std::string Slurp(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file))
    text.append(buffer, got);
  std::fclose(file);
  return text;
}

// The input is an ordinary file, so a run that reads past the last typed line meets the end of the
// file and does not wait. It lies in a scratch folder of its own, which keeps it out of the game
// folder whose names some tests compare.
Outcome Play(const PlayerOptions& options, const std::string& input) {
  ScratchDir io;
  io.Write("in", input);
  const int fd = ::open((io / "in").c_str(), O_RDONLY);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Outcome run;
  run.status = RunPlayer(options, {.input_fd = fd, .output = out, .errors = err});
  ::close(fd);
  run.out = Slurp(out);
  run.err = Slurp(err);
  return run;
}

PlayerOptions In(const ScratchDir& dir) {
  PlayerOptions options;
  options.dir = dir.path().string();
  return options;
}

// Three lines are typed but only two turns show: the empty line prints nothing, not even another
// prompt. The hall's single Windows-1252 byte E9 comes out as the two UTF-8 bytes C3 A9, and the
// echo is in capitals.
TEST(RunPlayerTest, PlaysInUtf8AndNeverWritesAFileOfTheProject) {
  ScratchDir dir;
  WriteTinyGame(dir);
  const Lines before = dir.Names();
  const Outcome run = Play(In(dir), "north\n\nxyzzy\n");
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "You are in a caf\xC3\xA9.\n \nWhat next?\n"
            "NORTH\nYou are in a caf\xC3\xA9.\n \nWhat next?\n"
            "XYZZY\nI didn't understand.\n \nWhat next?\n");
  EXPECT_EQ(dir.Names(), before);  // no Project.Int written, nothing else either
}

// QUIT runs the END entry, which asks its question and takes "no" as the answer. The "north" after
// it is still in the input, but no echo of it may appear.
TEST(RunPlayerTest, EndAnsweredNoPrintsThePromptAndStopsReading) {
  ScratchDir dir;
  WriteTinyGame(dir);
  const Outcome run = Play(In(dir), "quit\nno\nnorth\n");
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_EQ(run.out,
            "You are in a caf\xC3\xA9.\n \nWhat next?\nQUIT\nGame Over\nDo you want to play "
            "again?\n \nWhat next?\n");
}

// The messages file is spoiled after a good save, so the rest of the game still loads. With no
// input at all, the output is the opening description and one prompt.
TEST(RunPlayerTest, ALoadErrorIsReportedAndPlayGoesOn) {
  ScratchDir dir;
  WriteTinyGame(dir);
  dir.Write("Project.Msg", std::string("\x01\x00", 2));  // a record cut off
  const Outcome run = Play(In(dir), "");
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_TRUE(run.err.starts_with("Error: ")) << run.err;
  EXPECT_EQ(run.out, "You are in a caf\xC3\xA9.\n \nWhat next?\n");
  EXPECT_FALSE(dir.Has("Project.Msg.damaged"));
}

// The vocabulary exists only under its backup name, and "north" is understood only if that copy is
// read. The main file must still be absent afterwards: the player reports the loss and does not
// restore the file, though it does delete the leftover temporary.
TEST(RunPlayerTest, ClearsLeftoverTemporariesAndPlaysFromTheVocabularyBackup) {
  ScratchDir dir;
  WriteTinyGame(dir);
  std::filesystem::rename(dir / "Project.Vocabulary.FBW", dir / "Project.Vocabulary.Backup.FBW");
  dir.Write("Project.Loc.tmp-Zz9Yy8", "half a save");
  const Outcome run = Play(In(dir), "north\n");
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_TRUE(run.err.starts_with("Error: Project.Vocabulary.FBW was not found")) << run.err;
  EXPECT_EQ(run.out,
            "You are in a caf\xC3\xA9.\n \nWhat next?\n"
            "NORTH\nYou are in a caf\xC3\xA9.\n \nWhat next?\n");
  EXPECT_FALSE(dir.Has("Project.Loc.tmp-Zz9Yy8"));
  EXPECT_FALSE(dir.Has("Project.Vocabulary.FBW"));
}

TEST(RunPlayerTest, RefusesAGameTheTestButtonWouldRefuse) {
  ScratchDir dir;
  const Outcome run = Play(In(dir), "north\n");
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "Unable to play the game, because one or more of\nLocations, Internal Messages, Action "
            "Tables or Vocabulary\nis missing, or str game's Starting Location has not been "
            "defined.\nCorrect the problem and try again\n");
  // The folder began empty and must stay so: a refused game leaves no files behind.
  EXPECT_EQ(dir.Names(), Lines{});
}

TEST(RunPlayerTest, ALineTheFilesCannotHoldIsNotPlayed) {
  ScratchDir dir;
  WriteTinyGame(dir);
  // The three bytes are U+2603 in UTF-8, a character Windows-1252 lacks. The whole line is
  // dropped, so not even its "north" is echoed.
  const Outcome run = Play(In(dir), "north \xE2\x98\x83\n");
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_EQ(run.out, "You are in a caf\xC3\xA9.\n \nWhat next?\n");
  EXPECT_NE(run.err.find("line not played"), std::string::npos);
}

// The play input rule's cases, typed as lines: a line taken is played as the field holds it (the
// game's echo shows it), a line refused is not played and its reason goes to the errors. Only
// the terminal can be handed bytes that are not UTF-8 at all.
TEST(RunPlayerTest, TypedLinesFollowThePlayInputRule) {
  ScratchDir dir;
  WriteTinyGame(dir);
  std::vector<InputRuleCase> cases(std::begin(kInputRuleCases), std::end(kInputRuleCases));
  cases.push_back({"bad \xFF byte", "", "The text is not valid UTF-8."});
  std::string input;
  std::string refusals;
  for (const InputRuleCase& c : cases) {
    input += std::string(c.typed) + "\n";
    if (!c.refusal.empty()) {
      // The refusals are gathered in typed order and later compared with the entire error text, so
      // an extra, absent or misplaced report fails the test.
      refusals += "fablewright-play: line not played: " + std::string(c.refusal) + "\n";
    }
  }
  const Outcome run = Play(In(dir), input);
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_EQ(run.err, refusals);
  std::size_t at = 0;
  for (const InputRuleCase& c : cases) {
    if (!c.refusal.empty()) continue;
    // Each search starts at the previous match, which holds the echoes to the order of typing. The
    // field is in Windows-1252 and the output in UTF-8, hence the conversion.
    at = run.out.find("What next?\n" + Cp1252ToUtf8(c.field) + "\n", at);
    ASSERT_NE(at, std::string::npos) << c.typed << " is not played as " << c.field;
  }
}

TEST(RunPlayerTest, RecordsATranscriptThatChecksAndAChangedOneThatDoesNot) {
  ScratchDir dir;
  WriteTinyGame(dir);
  ScratchDir files;
  PlayerOptions record = In(dir);
  record.record = (files / "t.txt").string();
  ASSERT_EQ(Play(record, "north\nquit\ny\n").status, kExitOk);
  const std::string transcript = files.Read("t.txt");
  // Played without a seed: the recording takes one and keeps it in its header.
  EXPECT_TRUE(transcript.starts_with("#: fablewright transcript\n#: seed ")) << transcript;
  EXPECT_NE(
      transcript.find("\n#: width 80\n#: escape \\\nYou are in a caf\xC3\xA9.\n \nWhat next?\n"
                      "> north\nNORTH\n"),
      std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("> quit\nQUIT\nGame Over\nDo you want to play again?\n> y\n"),
            std::string::npos);

  PlayerOptions check = In(dir);
  check.check = (files / "t.txt").string();
  // A check that matches prints nothing; only the exit status tells of it.
  const Outcome same = Play(check, "ignored: a check reads its input from the transcript\n");
  EXPECT_EQ(same.status, kExitOk);
  EXPECT_EQ(same.out, "");
  // Checking and recording together replays the transcript and writes the replay out. The copy can
  // equal the first byte for byte only if the seed in the header is used again.
  PlayerOptions check_and_record = check;
  check_and_record.record = (files / "again.txt").string();
  EXPECT_EQ(Play(check_and_record, "").status, kExitOk);
  EXPECT_EQ(files.Read("again.txt"), transcript);  // the replay, header and all

  std::string changed = transcript;
  // The search is for capitals, so it passes over the typed "> north" and lands on the game's
  // echo. The recorded input stays the same and only the expected output differs; in the report
  // "-" marks the transcript's line and "+" what the game prints now.
  changed.replace(changed.find("NORTH\n"), 6, "NORTH!\n");
  files.Write("t.txt", changed);
  const Outcome other = Play(check, "");
  EXPECT_EQ(other.status, kExitMismatch);
  EXPECT_NE(other.out.find("\n-NORTH!\n+NORTH\n"), std::string::npos) << other.out;
}

// Whatever the game prints and the player types, what is recorded checks: output that reads as a
// header or a typed line is escaped, and a typed line's own carriage return is kept.
TEST(RunPlayerTest, ARecordingOfAnyOutputChecks) {
  // The carriage returns in the hall's text come out as line ends, so each piece starts a line of
  // its own. A line beginning with "#:", ">" or a backslash gets one more backslash in front: ">
  // north" is recorded as "\> north", and "\back" as "\\back".
  ScratchDir dir;
  WriteTinyGame(dir, "#: seed 5\r#: colour red\r> north\r\\back\r\\> x");
  ScratchDir files;
  PlayerOptions record = In(dir);
  record.record = (files / "t.txt").string();
  // The first typed line ends in two carriage returns before its line feed, and both must be in
  // the recording.
  ASSERT_EQ(Play(record, "north\r\r\nquit\ny\n").status, kExitOk);
  const std::string transcript = files.Read("t.txt");
  EXPECT_NE(transcript.find("#: escape \\\n\\#: seed 5\n\\#: colour red\n\\> north\n\\\\back\n"
                            "\\\\> x\n"),
            std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("> north\r\r\n"), std::string::npos) << transcript;

  PlayerOptions check = In(dir);
  check.check = (files / "t.txt").string();
  const Outcome same = Play(check, "");
  EXPECT_EQ(same.status, kExitOk) << same.out << same.err;
  check.record = (files / "again.txt").string();
  EXPECT_EQ(Play(check, "").status, kExitOk);
  EXPECT_EQ(files.Read("again.txt"), transcript);
}

// An unknown header, a folder and a missing file all end with kExitRefused, which keeps a
// transcript that cannot be used apart from one that was replayed and differs (kExitMismatch).
TEST(RunPlayerTest, ATranscriptThatCannotBeReadIsABadArgument) {
  ScratchDir dir;
  WriteTinyGame(dir);
  ScratchDir files;
  files.Write("bad.transcript", "#: fablewright transcript\n#: colour red\n");
  std::filesystem::create_directories(files / "folder.transcript");
  for (const char* name : {"bad.transcript", "folder.transcript", "missing.transcript"}) {
    PlayerOptions check = In(dir);
    check.check = (files / name).string();
    const Outcome run = Play(check, "");
    EXPECT_EQ(run.status, kExitRefused) << name;
    EXPECT_NE(run.err.find("cannot read"), std::string::npos) << run.err;
  }
}

TEST(RunPlayerTest, TracesToTheNamedFile) {
  ScratchDir dir;
  WriteTinyGame(dir);
  ScratchDir files;
  PlayerOptions options = In(dir);
  options.trace = (files / "trace.txt").string();
  ASSERT_EQ(Play(options, "north\n").status, kExitOk);
  const std::string trace = files.Read("trace.txt");
  EXPECT_NE(trace.find("User entered : \"NORTH\"\n"), std::string::npos) << trace;
}

// The project's transcripts, recorded from the tiny game; one is then changed, one damaged, one
// too long, one in a sub-folder.
void WriteTranscripts(const ScratchDir& dir) {
  ScratchDir files;
  PlayerOptions record = In(dir);
  record.record = (files / "t.txt").string();
  // Two turns are recorded, "north" and then "xyzzy", so a change to the reply to "xyzzy" is
  // reported as a difference from turn 2.
  ASSERT_EQ(Play(record, "north\nxyzzy\n").status, kExitOk);
  const std::string kept = files.Read("t.txt");
  std::filesystem::create_directories(dir / "Transcripts/more");
  dir.Write("Transcripts/a.transcript", kept);
  dir.Write("Transcripts/more/b.transcript", kept);
  std::string changed = kept;
  changed.replace(changed.find("I didn't understand."), 20, "I did not understand.");
  dir.Write("Transcripts/changed.transcript", changed);
  // The byte E9 is not followed by the bytes UTF-8 needs after it. Its offset counts from zero: c,
  // a and f are 0 to 2, so the report names byte 3.
  dir.Write("Transcripts/damaged.transcript", "caf\xE9\n");
  std::string long_one;
  // The loop runs from 0 to 65500 inclusive and so writes 65501 typed lines, one more than the
  // limit in the expected report.
  for (int i = 0; i <= 65500; ++i) long_one += "> north\n";
  dir.Write("Transcripts/long.transcript", long_one);
  dir.Write("Transcripts/notes.txt", "not a transcript, not run\n");
}

// The two untouched copies pass, one of them in the sub-folder, and notes.txt is not counted. With
// the three failing files removed, the same options give kExitOk.
TEST(RunPlayerTest, CheckAllListsEveryTranscriptThatFailsAndGoesOn) {
  ScratchDir dir;
  WriteTinyGame(dir);
  WriteTranscripts(dir);
  PlayerOptions options = In(dir);
  options.check_all = true;
  const Outcome run = Play(options, "");
  EXPECT_EQ(run.status, kExitMismatch);
  EXPECT_EQ(run.out,
            "Transcripts/changed.transcript: differs from turn 2\n"
            "Transcripts/damaged.transcript: damaged: byte 3 is not UTF-8 text\n"
            "Transcripts/long.transcript: too long: more than 65500 typed lines\n"
            "2 passed, 3 failed\n");

  for (const char* name : {"changed", "damaged", "long"}) {
    std::filesystem::remove(dir / "Transcripts" / (std::string(name) + ".transcript"));
  }
  const Outcome passing = Play(options, "");
  EXPECT_EQ(passing.status, kExitOk);
  EXPECT_EQ(passing.out, "2 passed, 0 failed\n");
}

// As Play, without a user's power to read every folder: root's run goes to a child process that
// is nobody.
Outcome PlayWithoutPrivilege(const PlayerOptions& options) {
  // Root can list a folder whatever its permissions, so the "cannot list" case would not arise.
  // Any other user can run in this process.
  if (::geteuid() != 0) return Play(options, "");
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first: once the user is no longer root, the process may not change its group.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
    const int status = RunPlayer(options, {.input_fd = -1, .output = out, .errors = err});
    // _exit does not flush stdio buffers, so without these calls the text would be lost. The
    // parent can read it because both processes share the open temporary files.
    std::fflush(out);
    std::fflush(err);
    ::_exit(status);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}

// Every entry that cannot be checked is a failure of its own, one line each, and a name cannot
// end its line or forge another.
TEST(RunPlayerTest, CheckAllListsEveryEntryItCannotCheckEscaped) {
  ScratchDir dir;
  WriteTinyGame(dir);
  WriteTranscripts(dir);
  const std::filesystem::path folder = dir / "Transcripts";
  const std::string kept = dir.Read("Transcripts/a.transcript");
  for (const char* name : {"changed", "damaged", "long"}) {
    std::filesystem::remove(folder / (std::string(name) + ".transcript"));
  }
  // This folder has a transcript's suffix and still holds b.transcript. It is reported as a
  // failure itself, yet the search goes into it: b.transcript is the second of the "2 passed".
  std::filesystem::rename(folder / "more", folder / "folder.transcript");
  std::filesystem::create_directory(folder / "closed");
  dir.Write("Transcripts/closed/c.transcript", kept);
  // Opening a FIFO for reading waits until someone writes to it, and nobody does here, so the
  // check must recognise it by its kind.
  ASSERT_EQ(::mkfifo((folder / "fifo.transcript").c_str(), 0644), 0);
  // A link to itself can never be resolved, while "up" on the next line points at the Transcripts
  // folder and would lead a search round for ever.
  std::filesystem::create_symlink("loop.transcript", folder / "loop.transcript");
  std::filesystem::create_directory_symlink(".", folder / "up");
  std::string changed = kept;
  changed.replace(changed.find("NORTH\n"), 6, "SOUTH\n");
  // Printed raw, this name would end its line and start another that looks like a summary. The
  // report must show the line feed as \x0A and the escape byte as \x1B.
  dir.Write("Transcripts/x\n5 passed, 0 failed\x1B[2J.transcript", changed);
  // The unprivileged child has to get into the scratch folder; only "closed" is to be shut to it.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  std::filesystem::permissions(folder / "closed", std::filesystem::perms::none);

  PlayerOptions options = In(dir);
  options.check_all = true;
  const Outcome run = PlayWithoutPrivilege(options);
  // Given back at once, before the checks, because a folder without permissions cannot be listed
  // or emptied even by its owner.
  std::filesystem::permissions(folder / "closed", std::filesystem::perms::owner_all);
  EXPECT_EQ(run.status, kExitMismatch) << run.err;
  EXPECT_EQ(run.out,
            "Transcripts/closed: cannot list: Permission denied\n"
            "Transcripts/fifo.transcript: it is a FIFO, not a file\n"
            "Transcripts/folder.transcript: it is a folder, not a file\n"
            "Transcripts/loop.transcript: cannot read: Too many levels of symbolic links\n"
            "Transcripts/up: it leads back to a folder above it, a loop\n"
            "Transcripts/x\\x0A5 passed, 0 failed\\x1B[2J.transcript: differs from turn 1\n"
            "2 passed, 6 failed\n");
}

// Without its locations the game cannot start, so all five transcripts fail, the two good ones
// included. A project with no Transcripts folder is a different case: it ends with kExitRefused
// and not with a count of failures.
TEST(RunPlayerTest, CheckAllReportsAGameThatNoLongerPlaysAndAMissingFolder) {
  ScratchDir dir;
  WriteTinyGame(dir);
  WriteTranscripts(dir);
  std::filesystem::remove(dir / "Project.Loc");
  PlayerOptions options = In(dir);
  options.check_all = true;
  const Outcome run = Play(options, "");
  EXPECT_EQ(run.status, kExitMismatch);
  EXPECT_TRUE(run.err.starts_with("Unable to play the game")) << run.err;
  EXPECT_NE(run.out.find("Transcripts/a.transcript: not run: the game cannot be played\n"),
            std::string::npos);
  EXPECT_TRUE(run.out.ends_with("0 passed, 5 failed\n")) << run.out;

  ScratchDir empty;
  WriteTinyGame(empty);
  options.dir = empty.path().string();
  const Outcome missing = Play(options, "");
  EXPECT_EQ(missing.status, kExitRefused);
  EXPECT_NE(missing.err.find("cannot list"), std::string::npos) << missing.err;
}

// What the kept games reach, after the check's own lines or in one JSON document with them;
// "--coverage DIR" leaves DIR the folder.
TEST(RunPlayerTest, CheckAllWithCoverageReportsWhatTheTranscriptsReach) {
  ScratchDir dir;
  WriteTinyGame(dir);
  WriteTranscripts(dir);
  for (const char* name : {"changed", "damaged", "long"}) {
    std::filesystem::remove(dir / "Transcripts" / (std::string(name) + ".transcript"));
  }
  const std::string folder = dir.path().string();
  const char* text_args[] = {"fablewright-play", "--check-all", "--coverage", folder.c_str()};
  const ParsedCommand parsed = ParseCommandLine(4, text_args);
  ASSERT_TRUE(std::holds_alternative<PlayerOptions>(parsed));
  const PlayerOptions& options = std::get<PlayerOptions>(parsed);
  EXPECT_EQ(options.coverage, "text");
  EXPECT_EQ(options.dir, folder);
  const Outcome text = Play(options, "");
  EXPECT_EQ(text.status, kExitOk);
  // The transcripts type only "north" and "xyzzy", so the QUIT entry, the table's only one, never
  // runs. The one exit leads from the hall to itself, and a single "north" covers it.
  EXPECT_EQ(text.out,
            "2 passed, 0 failed\n"
            "entries 0 of 1, 0 %; messages 0 of 0; rooms 1 of 1; exits 1 of 1\n"
            "objects taken 0 of 0\n"
            "table 3, entry 1, QUIT *: never ran\n");

  const char* json_args[] = {"fablewright-play", "--check-all", "--coverage=json", folder.c_str()};
  const ParsedCommand as_json = ParseCommandLine(4, json_args);
  ASSERT_TRUE(std::holds_alternative<PlayerOptions>(as_json));
  const Outcome json = Play(std::get<PlayerOptions>(as_json), "");
  EXPECT_EQ(json.status, kExitOk);
  for (const char* part :
       {"\"passed\": 2", "\"summary\": \"entries 0 of 1, 0 %; messages 0 of 0; rooms 1 of 1",
        "\"kind\": \"entry\",\n      \"number\": 3,\n      \"entry\": 1,",
        "\"text\": \"table 3, entry 1, QUIT *: never ran\""}) {
    EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;
  }

  // Coverage is gathered from the transcripts that --check-all runs, so asking for it alone is a
  // usage error.
  const char* alone[] = {"fablewright-play", "--coverage", folder.c_str()};
  EXPECT_TRUE(std::holds_alternative<UsageError>(ParseCommandLine(3, alone)));
}

}  // namespace
}  // namespace fw::play
