#pragma once

// A game in a box for the interpreter's tests: a project built in code, a row screen of a known
// width and height, scripted questions and random numbers, and a captured trace.
//
//     PlayFixture play;
//     play.build.Word("GET", kVerb, 5).Word("LAMP", kNoun, 20)
//         .Location(1, "You are in a hall.").Start(1)
//         .Message(1, "Taken.")
//         .Entry(3, "GET", "LAMP", "MESSAGE 1 DONE");
//     play.Open();                        // the play window opens
//     play.ClearTrace();
//     play.Type("GET LAMP");              // typed and Enter pressed
//     EXPECT_EQ(play.Rows(), Lines({...}));
//     EXPECT_EQ(play.TraceLines(), Lines({...}));
//
// The game is made at the first use of game() (or Open, Type, ctx), so build the project first.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/trace_sink.h"
#include "core/whole_number.h"
#include "database/condacts.h"
#include "database/int_messages.h"
#include "database/project.h"
#include "interpreter/dispatcher.h"
#include "interpreter/game.h"
#include "interpreter/game_start.h"
#include "interpreter/play_context.h"
#include "interpreter/row_screen.h"

namespace fw::testing {

using Lines = std::vector<std::string>;

inline GameObject MakeObject(Id number, std::string name, Id start, Id noun = 0, Id adjective = 0) {
  GameObject object;
  object.Number = number;
  object.ShortName = std::move(name);
  object.StartLoc = start;
  object.Noun = noun;
  object.Adjective = adjective;
  return object;
}

// Entry items from condact text, as the author would type them: "AT 5 MESSAGE 7 DONE". Names
// and data counts come from the catalogue; nothing is checked against the project.
inline std::vector<MGameCondAct> Items(std::string_view text) {
  std::vector<MGameCondAct> items;
  std::istringstream in{std::string(text)};
  std::string name;
  while (in >> name) {
    const int code = FindCondAct(name);
    if (code == 0) {
      ADD_FAILURE() << "no condact named " << name;
      return items;
    }
    MGameCondAct item{code, 0, 0};
    const int count = CondActByCode(code)->data_count;
    for (int i = 0; i < count; ++i) {
      std::int64_t value = 0;
      if (!(in >> value)) {
        ADD_FAILURE() << name << " lacks a data item";
        return items;
      }
      (i == 0 ? item.Data1 : item.Data2) = Low16(value);
    }
    items.push_back(item);
  }
  return items;
}

// Fills a project in place; every call answers the builder, so calls chain.
class ProjectBuilder {
 public:
  explicit ProjectBuilder(Project& project) : p_(project) {
    AddDefaultIntMessages(p_.int_messages);
  }

  ProjectBuilder& Word(std::string text, WordType type, Id value) {
    p_.vocabulary.Append(MGameVocab{std::move(text), type, value});
    return *this;
  }
  ProjectBuilder& Location(Id number, std::string text) {
    MGameLocation location;
    location.number = number;
    location.text = std::move(text);
    p_.locations.Append(std::move(location));
    return *this;
  }
  // An exit of the location added last with this number.
  ProjectBuilder& Exit(Id from, Id direction, Id to) {
    const std::size_t pos = p_.locations.FindLocation(from);
    if (pos == kNotFound || direction < 1 || direction > kExitCount) {
      ADD_FAILURE() << "no location " << from << " or no exit slot " << direction;
      return *this;
    }
    p_.locations.At(pos).Exits[direction - 1] = to;
    return *this;
  }
  ProjectBuilder& Object(Id number, std::string name, Id start, Id noun = 0, Id adjective = 0) {
    return Object(MakeObject(number, std::move(name), start, noun, adjective));
  }
  ProjectBuilder& Object(GameObject object) {
    if (p_.objects.AddObject(std::move(object)) != 0) ADD_FAILURE() << "object not added";
    return *this;
  }
  ProjectBuilder& Message(Id number, std::string text) {
    p_.messages.Append(MGameMessage{number, std::move(text)});
    return *this;
  }
  ProjectBuilder& IntMessage(Id number, std::string text) {
    p_.int_messages.ChangeMessage(number, std::move(text));
    return *this;
  }
  ProjectBuilder& Start(Id location) {
    p_.settings.StartLocation = location;
    return *this;
  }
  ProjectBuilder& Limits(Id max_objects, Id max_weight) {
    p_.settings.MaxObjects = max_objects;
    p_.settings.MaxWeight = max_weight;
    return *this;
  }
  // Verb and noun by their words' texts; "*" (0) and "#" (65535) mean any.
  ProjectBuilder& Entry(Id table, std::string_view verb, std::string_view noun,
                        std::string_view items) {
    return EntryFor(table, WordValue(verb), WordValue(noun), items);
  }
  ProjectBuilder& EntryFor(Id table, Id verb, Id noun, std::string_view items) {
    return EntryItems(table, verb, noun, Items(items));
  }
  ProjectBuilder& EntryItems(Id table, Id verb, Id noun, std::vector<MGameCondAct> items) {
    MGameTableEntry entry;
    entry.Verb = verb;
    entry.Noun = noun;
    entry.TableEntry = std::move(items);
    TableNumbered(table).Table.push_back(std::move(entry));
    return *this;
  }
  // A table with no entries, which is not the same as no table.
  ProjectBuilder& EmptyTable(Id table) {
    TableNumbered(table);
    return *this;
  }

 private:
  Id WordValue(std::string_view text) const {
    if (text == "*") return kAnyWord;
    if (text == "#") return kAnyWordHash;
    if (!p_.vocabulary.WordExists(text)) ADD_FAILURE() << "no word " << text;
    return p_.vocabulary.WordValueOf(text);
  }
  MGameTable& TableNumbered(Id number) {
    const std::size_t index = p_.tables.FindTable(number);
    if (index != kNotFound) return p_.tables.GetTableAt(index);
    MGameTable table;
    table.TableNumber = number;
    p_.tables.AddTable(std::move(table));
    return p_.tables.GetTableAt(p_.tables.GetTableCount() - 1);
  }

  Project& p_;
};

// A small world many tests share: a hall (1) with the kitchen (2) to the north and the garden (3)
// to the east; the pantry (4) lies east of the kitchen. The game starts in the hall.
//   verbs GET = TAKE 5, DROP 6, GO 7, EXAMINE 8, PUT 9; nouns NORTH = N 1, EAST 2, SOUTH 3,
//   WEST 4, LAMP 20, BOX 21, BALL 22; adjectives RED 2, BRASS 3; adverb QUIETLY 1; preposition
//   IN 1; conjunction AND 1; other THE 1.
inline ProjectBuilder& AddHouse(ProjectBuilder& b) {
  b.Word("GET", kVerb, 5).Word("TAKE", kVerb, 5).Word("DROP", kVerb, 6).Word("GO", kVerb, 7);
  b.Word("EXAMINE", kVerb, 8).Word("PUT", kVerb, 9);
  b.Word("NORTH", kNoun, 1).Word("N", kNoun, 1).Word("EAST", kNoun, 2).Word("SOUTH", kNoun, 3);
  b.Word("WEST", kNoun, 4).Word("LAMP", kNoun, 20).Word("BOX", kNoun, 21).Word("BALL", kNoun, 22);
  b.Word("RED", kAdjective, 2).Word("BRASS", kAdjective, 3).Word("QUIETLY", kAdverb, 1);
  b.Word("IN", kPreposition, 1).Word("AND", kConjunction, 1).Word("THE", kOther, 1);
  b.Location(1, "You are in the hall.").Exit(1, 1, 2).Exit(1, 2, 3);
  b.Location(2, "You are in the kitchen.").Exit(2, 3, 1).Exit(2, 2, 4);
  b.Location(3, "You are in the garden.");
  b.Location(4, "You are in the pantry.").Exit(4, 4, 2);
  return b.Start(1);
}

// Answers yes/no questions from a queue; a question the test did not expect fails it.
class ScriptedQuestions final : public PlayerQuestions {
 public:
  struct Box {
    std::string kind;  // "yesno" or "key"
    std::string title;
    std::string text;
  };

  void AnswerNext(bool yes) { answers_.push_back(yes); }

  bool AskYesNo(std::string_view title, std::string_view text) override {
    shown.push_back(Box{"yesno", std::string(title), std::string(text)});
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected question: " << title << " / " << text;
      return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
  }
  void ShowKeyBox(std::string_view title, std::string_view text) override {
    shown.push_back(Box{"key", std::string(title), std::string(text)});
  }

  std::vector<Box> shown;

 private:
  std::deque<bool> answers_;
};

// Draws the queued numbers in turn; a draw the test did not queue fails it.
class ScriptedRandom final : public RandomSource {
 public:
  void Queue(std::uint32_t value) { values_.push_back(value); }
  std::uint32_t Draw(std::uint32_t bound) override {
    bounds.push_back(bound);
    if (values_.empty()) {
      ADD_FAILURE() << "unexpected random draw below " << bound;
      return 0;
    }
    const std::uint32_t value = values_.front();
    values_.pop_front();
    return value;
  }

  std::vector<std::uint32_t> bounds;

 private:
  std::deque<std::uint32_t> values_;
};

struct PlayFixture {
  explicit PlayFixture(int width = 40, int rows_fit = 20) : width(width), rows_fit(rows_fit) {}

  Game& game() {
    if (!game_) game_ = std::make_unique<Game>(project, screen, questions, random, Tracer(trace));
    return *game_;
  }
  PlayContext& ctx() { return game().Context(); }

  void Open() { game().Open(); }
  // A fresh game without the opening's output: for tests that run a routine on their own.
  void StartGame() { fw::StartGame(ctx()); }
  // Types the line into the input field and presses Enter.
  TurnEnd Type(std::string line) { return game().Edit1KeyUp(kEnterKey, line); }

  Lines Rows() const { return Lines(screen.Rows().begin(), screen.Rows().end()); }
  const Lines& TraceLines() const { return trace.lines; }
  void ClearTrace() { trace.lines.clear(); }
  std::uint16_t Flag(std::int64_t n) { return ctx().Flag(n); }

  int width;
  int rows_fit;  // R; may be changed between prints
  Project project{".", Access::kReadOnly};
  ProjectBuilder build{project};
  CharacterMeasure measure{width};
  RowScreen screen{measure, [this] { return rows_fit; }};
  ScriptedQuestions questions;
  ScriptedRandom random;
  CapturedTrace trace;

 private:
  std::unique_ptr<Game> game_;
};

}  // namespace fw::testing
