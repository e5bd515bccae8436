/*
 * Loads and saves the files of a game project, driven by a table whose rows say how each file's
 * collection is emptied, parsed and written. A load that cannot take in everything marks its file,
 * and the next save of that file sets the old one aside before writing over it. Saves into the
 * project's own folder refuse a read-only project, then tell the listener before and after and
 * record whether they failed. The vocabulary takes a longer path, because its old file has to
 * become the backup before the new list takes its name.
 */
#include "database/project.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/file_io.h"
#include "core/str.h"
#include "core/write_check.h"

namespace fw {
namespace {

const MessageBox kDuplicateIntMessage{"Attemps to create duplicate message number detected.",
                                      "AddMessage Failed", Icon::kWarning, Buttons::kOk};
// A damaged file can repeat a number on every line; past these the rest are told in one box.
constexpr std::size_t kDuplicateBoxes = 3;

constexpr std::string_view kDoSaveTrace = "***Vcbstuff.SaveVocabularyToDisk.DoSave***";

// "1 record was", "3 records were".
std::string CountedWere(std::size_t n, std::string_view one, std::string_view many) {
  return Str(n, " ", n == 1 ? one : many, n == 1 ? " was" : " were");
}

// Five duplicates give three warning boxes and then one that says "2 more lines with a duplicate
// message number were skipped."; three or fewer give no closing box.
void ShowDuplicateBoxes(Prompter& prompter, std::size_t duplicates) {
  for (std::size_t i = 0; i < std::min(duplicates, kDuplicateBoxes); ++i) {
    prompter.Show(kDuplicateIntMessage);
  }
  if (duplicates <= kDuplicateBoxes) return;
  prompter.Show(
      {Str(CountedWere(duplicates - kDuplicateBoxes, "more line with a duplicate message number",
                       "more lines with a duplicate message number"),
           " skipped."),
       kDuplicateIntMessage.caption, Icon::kWarning, Buttons::kOk});
}

// An empty side adds no line break, so callers can nest calls and pass parts that may be empty
// without testing them first.
std::string JoinLines(std::string_view first, std::string_view second) {
  if (first.empty()) return std::string(second);
  if (second.empty()) return std::string(first);
  return Str(first, "\n", second);
}

// Errors a hard link can meet that say only that this file system has none.
bool LinksUnsupported(int err) {
  return err == EPERM || err == EXDEV || err == ENOTSUP || err == EOPNOTSUPP || err == EMLINK ||
         err == ENOSYS;
}

// Dropped records do not change the status, which can still be a success. The text in left_out is
// what makes Load treat the file as damaged, so that the dropped records survive in the copy kept
// at the next save.
Status ParseObjects(Project& p, std::string_view bytes, std::string& left_out) {
  std::size_t dropped = 0;
  const Status status = p.objects.Parse(bytes, dropped);
  if (dropped > 0) {
    left_out = Str("Project.Obj: ", CountedWere(dropped, "record", "records"),
                   " left out: their numbers were already loaded, or the ", kMaxRecords,
                   " objects allowed were reached.");
  }
  return status;
}

// Works as ParseObjects does: the count of what was dropped becomes a text, and the parser's own
// status is passed on.
Status ParseTables(Project& p, std::string_view bytes, std::string& left_out) {
  std::size_t dropped = 0;
  const Status status = p.tables.Parse(bytes, dropped);
  if (dropped > 0) {
    left_out = Str("Project.Tab: ", CountedWere(dropped, "entry or item", "entries or items"),
                   " left out, beyond the ", kMaxRecords, " that a table or an entry can hold.");
  }
  return status;
}

}  // namespace

// A row either sets both clear and parse or sets load; Load calls the first two without a null
// test once it has seen that load is null.
struct Project::FileKind {
  ProjectFile file;  // the row's place in the table
  std::string_view name;
  // What Load does: empty the collection, read the file whole, parse it; the parse names what it
  // left out of a file that it read all the same.
  void (*clear)(Project& p);
  Status (*parse)(Project& p, std::string_view bytes, std::string& left_out);
  std::string (*serialize)(const Project& p);
  // A file with a load of its own, in place of clear and parse.
  Status (Project::*load)(Prompter& prompter) = nullptr;
  // What a missing file loads instead; nothing when null.
  Status (Project::*when_missing)() = nullptr;
};

const Project::FileKind& Project::KindOf(ProjectFile file) {
  using P = Project;
  using Out = std::string&;
  static constexpr std::array<FileKind, kProjectFileCount> kKinds = {{
      {ProjectFile::kSettings, "PROJECT.MSC", [](P& p) { p.settings = {}; },
       [](P& p, std::string_view b, Out) { return ParseSettings(b, p.settings); },
       [](const P& p) { return SerializeSettings(p.settings); }},
      {ProjectFile::kMessages, "Project.Msg", [](P& p) { p.messages.Clear(); },
       [](P& p, std::string_view b, Out) { return p.messages.Parse(b); },
       [](const P& p) { return p.messages.Serialize(); }},
      // A missing Project.Int is written from the defaults, and duplicates are told in boxes.
      {ProjectFile::kIntMessages, "Project.Int", nullptr, nullptr,
       [](const P& p) { return p.int_messages.Serialize(); }, &P::LoadIntMessages},
      {ProjectFile::kVocabulary, VocabFileName,
       [](P& p) {
         p.vocabulary.Clear();
         // The flag speaks of the backup read by an earlier load, so it must go before this one,
         // which may find the vocabulary file itself.
         p.backup_damaged_ = false;
       },
       [](P& p, std::string_view b, Out) { return p.vocabulary.Parse(b); },
       [](const P& p) { return p.vocabulary.Serialize(); }, nullptr, &P::LoadVocabularyBackup},
      {ProjectFile::kLocations, "Project.Loc", [](P& p) { p.locations.Clear(); },
       [](P& p, std::string_view b, Out) { return p.locations.Parse(b); },
       [](const P& p) { return p.locations.Serialize(); }},
      {ProjectFile::kObjects, "Project.Obj", [](P& p) { p.objects.Clear(); }, ParseObjects,
       [](const P& p) { return p.objects.Serialize(); }},
      {ProjectFile::kTables, "Project.Tab", [](P& p) { p.tables = {}; }, ParseTables,
       [](const P& p) { return p.tables.Serialize(); }},
  }};
  // KindOf indexes by the enum's value, so row i must hold file i. A forgotten row fails as well:
  // the array would end in a zeroed row whose file is kSettings, which is 0, not its index.
  static_assert([] {
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
      if (Index(kKinds[i].file) != i) return false;
    }
    return true;
  }());
  return kKinds[Index(file)];
}

std::string_view FileName(ProjectFile file) { return Project::KindOf(file).name; }

std::vector<std::string_view> Project::FileNames() {
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < kProjectFileCount; ++i) {
    names.push_back(KindOf(static_cast<ProjectFile>(i)).name);
  }
  return names;
}

Project::Project(std::filesystem::path dir, Access access)
    : dir_(std::move(dir)), access_(access) {}

namespace {

// Copies or moves the lists, as `from` is passed.
template <typename From>
void TakeLists(Project& to, From&& from) {
  // The settings are copied even from an expiring project, since `from` is an lvalue here. Each
  // line below forwards the whole object but takes one member of it, so using `from` again
  // afterwards is fine.
  to.settings = from.settings;
  to.messages = std::forward<From>(from).messages;
  to.int_messages = std::forward<From>(from).int_messages;
  to.vocabulary = std::forward<From>(from).vocabulary;
  to.locations = std::forward<From>(from).locations;
  to.objects = std::forward<From>(from).objects;
  to.tables = std::forward<From>(from).tables;
}

}  // namespace

void Project::TakeListsOf(const Project& other) { TakeLists(*this, other); }
void Project::TakeListsOf(Project&& other) { TakeLists(*this, std::move(other)); }

std::string Project::Serialize(ProjectFile file) const { return KindOf(file).serialize(*this); }

// Marks the file so that KeepDamaged acts at the next save. A read-only project gets the plain
// error, because it will make no such save; otherwise the text adds the name that is free now for
// the kept copy.
Status Project::Failed(ProjectFile file, const Error& error) {
  load_failed_[Index(file)] = true;
  if (access_ == Access::kReadOnly) return std::unexpected(error);
  return Fail(Str(error.text, "\nThe damaged file will be kept as ",
                  FreeDamagedName(PathOf(file)).filename().string(),
                  " when the project is saved."));
}

Status Project::Load(ProjectFile file, Prompter& prompter) {
  const FileKind& kind = KindOf(file);
  // Reset first, so that a reload which succeeds also withdraws the mark of an earlier failure.
  load_failed_[Index(file)] = false;
  // This must come before the clear below, which is null in a row with its own load.
  if (kind.load != nullptr) return (this->*kind.load)(prompter);
  // Emptied before the read, so a file that is missing or cannot be read leaves an empty
  // collection, not the records of the previous load.
  kind.clear(*this);
  const auto bytes = ReadWholeFile(PathOf(file));
  if (!bytes) return Failed(file, bytes.error());
  // The read has three outcomes: an error, no file, or the bytes. No file is a success with an
  // empty collection unless the row names a substitute.
  if (!bytes->has_value()) {
    return kind.when_missing != nullptr ? (this->*kind.when_missing)() : Status{};
  }
  std::string left_out;
  const Status parsed = kind.parse(*this, **bytes, left_out);
  const std::string torn = TornText(file, **bytes);
  // A parse that succeeded is still a failed load if it left records out or the file is torn. What
  // was read stays in the collection, and the texts are joined in the order torn, parse error,
  // left out.
  if (!parsed || !left_out.empty() || !torn.empty()) {
    return Failed(file, {JoinLines(torn, JoinLines(parsed ? "" : parsed.error().text, left_out))});
  }
  return {};
}

// A file that a write in place left torn may still parse, as a shorter file; its record says.
std::string Project::TornText(ProjectFile file, std::string_view bytes) const {
  return TornWriteOf(PathOf(file), bytes, access_ == Access::kReadWrite).value_or("");
}

// A save killed at the wrong moment could once leave the backup without the vocabulary file;
// starting empty would then lose the list at the next two saves.
Status Project::LoadVocabularyBackup() {
  // Runs only when the vocabulary file is missing. With no backup either, the project simply
  // starts with an empty vocabulary.
  const auto bytes = ReadWholeFile(PathOf(VocabBackupFileName));
  if (bytes && !bytes->has_value()) return {};
  std::string text =
      Str(VocabFileName, " was not found, so the vocabulary was loaded from its backup, ",
          VocabBackupFileName, ", which is kept as it is.");
  if (!bytes) return Fail(JoinLines(text, bytes.error().text));
  const Status parsed = vocabulary.Parse(**bytes, VocabBackupFileName);
  // A good backup also answers with Fail, as that is how the text reaches the caller. It does not
  // go through Failed, so load_failed_ stays false: there is no vocabulary file to set aside.
  if (parsed) return Fail(text);
  // Its unread lines must outlive the save that replaces the backup.
  backup_damaged_ = access_ == Access::kReadWrite;
  if (!backup_damaged_) return Fail(JoinLines(text, parsed.error().text));
  return Fail(Str(text, "\n", parsed.error().text, "\nThe damaged backup will be kept as ",
                  FreeDamagedName(PathOf(VocabBackupFileName)).filename().string(),
                  " before it is replaced."));
}

// Replaces the common path of Load for this file, so it has to empty the collection and mark
// failures itself; Load has already reset the mark.
Status Project::LoadIntMessages(Prompter& prompter) {
  int_messages.Clear();
  const std::filesystem::path path = PathOf(ProjectFile::kIntMessages);
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Failed(ProjectFile::kIntMessages, bytes.error());
  if (!bytes->has_value()) {
    const std::string defaults = DefaultIntMessagesFile();
    if (access_ == Access::kReadWrite) {
      // Written first and read back, so from now on the project has its Project.Int.
      if (const Status written = WriteDefaultIntMessages(); !written) return written;
      bytes = ReadWholeFile(path);
      if (!bytes) return Failed(ProjectFile::kIntMessages, bytes.error());
    }
    // A read-only project comes here without bytes and takes the defaults in memory, as does one
    // whose new file is gone again before it is read back.
    if (!bytes->has_value()) *bytes = defaults;
  }
  const IntMessageLoad result = int_messages.Parse(**bytes);
  ShowDuplicateBoxes(prompter, result.duplicates);
  const std::string torn = TornText(ProjectFile::kIntMessages, **bytes);
  if (!result.status || !torn.empty()) {
    return Failed(ProjectFile::kIntMessages,
                  {JoinLines(torn, result.status ? "" : result.status.error().text)});
  }
  // The warnings told of the skipped lines; the file that holds them is still kept.
  if (result.duplicates > 0) load_failed_[Index(ProjectFile::kIntMessages)] = true;
  return {};
}

// Changes only the file; int_messages keeps what it holds until the next load.
Status Project::WriteDefaultIntMessages() {
  if (access_ == Access::kReadOnly) return Fail("This project was opened read-only.");
  if (const Status kept = KeepDamaged(ProjectFile::kIntMessages); !kept) return kept;
  return WriteFileAtomic(*files_, PathOf(ProjectFile::kIntMessages), DefaultIntMessagesFile(),
                         flush_);
}

// A damaged file is kept once for each failed load: the mark is cleared after the copy succeeds,
// so later saves make no more copies. If the copy fails, the mark stays and the caller must not
// write, so the next save tries again. A file that has since gone needs no copy.
Status Project::KeepDamaged(ProjectFile file) {
  if (!load_failed_[Index(file)]) return {};
  const std::filesystem::path path = PathOf(file);
  if (FileExists(path)) {
    const auto kept = KeepDamagedCopy(*files_, path);
    if (!kept) {
      return Fail(
          Str(kept.error().text, "\n", FileName(file), " was not saved, so it is left as it was."));
    }
  }
  load_failed_[Index(file)] = false;
  return {};
}

void Project::Saving(ProjectFile file) {
  if (save_listener_ != nullptr) save_listener_->Saving(file);
}

// Passes the status through, so callers can return its result directly. The flag is set before the
// listener is called, so a listener that asks AnySaveFailed gets an answer that counts this save.
Status Project::Saved(ProjectFile file, Status status) {
  save_failed_[Index(file)] = !status;
  if (save_listener_ != nullptr) save_listener_->Saved(file, status.has_value());
  return status;
}

Status Project::Save(ProjectFile file) {
  if (access_ == Access::kReadOnly) return Fail("This project was opened read-only.");
  Saving(file);
  // Leaves through Saved too, so each Saving the listener hears is followed by its Saved. The
  // read-only refusal above comes before both and sets no flag.
  if (const Status kept = KeepDamaged(file); !kept) return Saved(file, kept);
  return Saved(file, WriteFileAtomic(*files_, PathOf(file), Serialize(file), flush_));
}

bool Project::AnySaveFailed() const {
  return std::find(save_failed_.begin(), save_failed_.end(), true) != save_failed_.end();
}

// The fw:: is needed: without it the name would find this member, which takes no arguments, and
// hide the free function.
bool Project::FolderTakesSaves() const { return fw::FolderTakesSaves(*files_, dir_, FileNames()); }

Status Project::WriteCopyTo(const std::filesystem::path& dir) const {
  std::string failures;
  for (std::size_t i = 0; i < kProjectFileCount; ++i) {
    const auto file = static_cast<ProjectFile>(i);
    const Status written = WriteFileAtomic(*files_, dir / FileName(file), Serialize(file), flush_);
    // A failure does not stop the loop: if two of the seven files fail, the other five are still
    // written and the answer has both texts, one after the other.
    if (!written) failures = JoinLines(failures, written.error().text);
  }
  if (!failures.empty()) return Fail(failures);
  return {};
}

Status Project::SaveAllTo(const std::filesystem::path& dir) {
  const Status written = WriteCopyTo(dir);
  // Once all the files are written elsewhere, no change is in memory only, so the failure flags
  // go. After a partial failure they stay as they were. The load marks are left alone, so a later
  // save into the project's own folder still keeps its damaged files.
  if (written) save_failed_ = {};
  return written;
}

// The old file gets the backup's name as a second name, so the vocabulary's own name never
// stands empty; a file system without hard links gets a copy, written as every save is.
bool Project::MakeVocabularyBackup() {
  const std::filesystem::path file = PathOf(VocabFileName);
  const std::filesystem::path backup = PathOf(VocabBackupFileName);
  // The damaged backup is copied before the Remove below, which would otherwise destroy the lines
  // that the load could not read.
  if (backup_damaged_ && FileExists(backup)) {
    if (!KeepDamagedCopy(*files_, backup)) return false;
  }
  backup_damaged_ = false;
  // A hard link cannot take a name already in use, so the old backup has to go first.
  if (FileExists(backup) && files_->Remove(backup) != 0) return false;
  const int linked = files_->Link(file, backup);
  if (linked == 0) return true;
  // Other link errors are real failures and are not retried as a copy; they send the list to the
  // emergency file.
  if (!LinksUnsupported(linked)) return false;
  const auto old = ReadWholeFile(file);
  return old && old->has_value() && WriteFileAtomic(*files_, backup, **old, flush_);
}

Status Project::SaveVocabularyToDisk(TraceSink& trace, EmergencyNotifier& notifier) {
  if (access_ == Access::kReadOnly) return Fail("This project was opened read-only.");
  Saving(ProjectFile::kVocabulary);
  return Saved(ProjectFile::kVocabulary, WriteVocabulary(trace, notifier));
}

// Prepares the new file, makes the backup, then puts the new file in place. The answer is that of
// the last write, so a list that reaches the emergency file counts as saved.
Status Project::WriteVocabulary(TraceSink& trace, EmergencyNotifier& notifier) {
  if (const Status kept = KeepDamaged(ProjectFile::kVocabulary); !kept) return kept;
  const std::filesystem::path file = PathOf(VocabFileName);
  const std::string bytes = vocabulary.Serialize();
  // With no old file there is nothing to back up, and an existing backup stays untouched. After a
  // load from the backup, the first save therefore takes this path, and it is the second that
  // replaces the backup and needs backup_damaged_.
  if (!FileExists(file)) {
    trace.AddText(kDoSaveTrace);
    return WriteFileAtomic(*files_, file, bytes, flush_);
  }
  // Nothing is touched until the new list is safely on disk: a write that fails here leaves the
  // old file and its backup as they were.
  auto pending = PendingFile::Write(*files_, file, bytes, flush_);
  if (!pending) {
    trace.AddText(kDoSaveTrace);
    return std::unexpected(pending.error());
  }
  std::filesystem::path target = file;
  if (!MakeVocabularyBackup()) {
    notifier.ShowEmergencyNotice({"Attempt to save vocabulary failed",
                                  std::string(VocabEmergencyFileName), std::string(VocabFileName)});
    // The bytes are already written, so only the final name changes; the old vocabulary file stays
    // where it was.
    target = PathOf(VocabEmergencyFileName);
  }
  trace.AddText(kDoSaveTrace);
  return pending->PutInPlace(target);
}

std::size_t Project::RemoveLeftoverTempFiles() {
  std::vector<std::string_view> names = FileNames();
  // FileNames covers the table's rows only, and these two names are written as well, so their
  // temporary files can be left behind too.
  names.push_back(VocabBackupFileName);
  names.push_back(VocabEmergencyFileName);
  // Paths are collected first and removed afterwards, so the folder does not change while it is
  // being listed.
  std::vector<std::filesystem::path> leftovers;
  std::error_code ec;
  // With the error code nothing is thrown: a folder that cannot be opened gives no names and the
  // answer 0, and an error on the way ends the listing with what was found.
  for (auto it = std::filesystem::directory_iterator(dir_, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool ours = std::any_of(names.begin(), names.end(),
                                  [&](std::string_view n) { return IsTempFileOf(name, n); });
    if (ours && it->is_regular_file(ec)) leftovers.push_back(it->path());
  }
  std::size_t removed = 0;
  for (const auto& path : leftovers) {
    // A file that is in use or cannot be removed is passed over and not counted.
    if (files_->RemoveUnlessInUse(path) == 0) ++removed;
  }
  return removed;
}

}  // namespace fw
