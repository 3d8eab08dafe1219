/*
 * Tests replays at two levels. The ReplayFormatTest cases feed text to parse_replay and
 * format_frame, or open and record files, and check fields, messages and copied folders. The
 * ReplayRunTest cases play a small game of Game and Dot objects step by step and compare world
 * hashes, dots and answers between runs. Those runs share global engine state and Game's static
 * members, so restart() has to come between two runs in one test, and the random seed has to be
 * set before run().
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/dialogs.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/world_state.h"
#include "input/input_test_support.h"
#include "input/replay_format.h"

namespace eng::test {
namespace {

using input::InputFrame;
using input::PointerTarget;
using input::PromptAnswer;
using input::ReplayScript;

// The stream is a temporary that closes at the end of its statement, so the file is complete
// before the path is returned. Binary mode keeps line ends and other bytes exactly as given.
std::string write_file(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

using ReplayFormatTest = InputTest;

// Reads one replay that mixes headers, comments, blank lines and steps, then checks where each
// line's input ended up, including releases that fall into the following step.
TEST_F(ReplayFormatTest, ParsesEveryCommand) {
  // The first two lines end in CRLF and the rest in LF, and a comment stands before the format
  // line; all of that has to be accepted.
  const std::string text =
      "# a hand-written replay\r\n"
      "replay 1\r\n"
      "display 1280x720\n"
      "seed 42   # the seed\n"
      "user-dir \"fixtures/first run\"\n"
      "calendar 1700000000\n"
      "\n"
      "@1 key down vk_left\n"
      "@1 key tap m\n"
      "@2 pointer 640 360.5\n"
      "@2 key up 37\n"
      "@3 click right instance btnPlay\n"
      "@5 click control obj_Btn:uiControlName=btnBuildWall\n"
      "@6 pointer room 800 600\n"
      "@6 pointer gui 10 20   # the later pointer line wins\n"
      "@7 wheel up 2\n"
      "@7 wheel down\n"
      "@8 text \"say \\\"hi\\\" #1\\b\\x41\"\n"
      "@9 answer \"New Haven\"\n"
      "@9 answer default\n"
      "@9 answer cancel\n"
      "@9 question no\n"
      "@10 close\n";
  ReplayScript s;
  std::string error;
  ASSERT_TRUE(input::parse_replay(text, "t.replay", "/data/replays", s, error)) << error;
  EXPECT_EQ(s.header.display_width, 1280);
  EXPECT_EQ(s.header.display_height, 720);
  EXPECT_EQ(s.header.seed, 42u);
  // The relative folder is joined to the base folder passed above, and the quotes let its name
  // contain a blank.
  EXPECT_EQ(s.header.user_dir, "/data/replays/fixtures/first run");
  EXPECT_EQ(s.header.calendar, 1700000000);

  using K = input::KeyChange;
  using B = input::ButtonChange;
  // operator[] creates a missing step, so a lost line shows up as an empty frame in the comparison
  // and not as a crash. The lower-case m of the file arrives as 'M'.
  EXPECT_EQ(s.steps[1].frame.keys, (std::vector<K>{{vk_left, true}, {'M', true}}));
  // M comes first because the tap in step 1 put its release into step 2 before any line of step 2
  // was read. Code 37 and vk_left are the same key.
  EXPECT_EQ(s.steps[2].frame.keys, (std::vector<K>{{'M', false}, {vk_left, false}}));
  EXPECT_EQ(s.steps[2].pointer, (PointerTarget{PointerTarget::Kind::Window, 640, 360.5, ""}));
  EXPECT_EQ(s.steps[3].pointer, (PointerTarget{PointerTarget::Kind::Instance, 0, 0, "btnPlay"}));
  EXPECT_EQ(s.steps[3].frame.buttons, (std::vector<B>{{mb_right, true}}));
  // The text has no line for step 4; this release comes from the click in step 3.
  EXPECT_EQ(s.steps[4].frame.buttons, (std::vector<B>{{mb_right, false}}));
  // Colons and equals signs are ordinary characters of a word, so such a name needs no quotes.
  EXPECT_EQ(s.steps[5].pointer->name, "obj_Btn:uiControlName=btnBuildWall");
  EXPECT_EQ(s.steps[5].frame.buttons, (std::vector<B>{{mb_left, true}}));
  EXPECT_EQ(s.steps[6].pointer, (PointerTarget{PointerTarget::Kind::Gui, 10, 20, ""}));
  EXPECT_EQ(s.steps[6].pointer_line, 15);
  // Up 2 and then down 1, the count when none is given, leaves 1.
  EXPECT_EQ(s.steps[7].frame.wheel, 1);
  // The '#' is inside quotes and so starts no comment. \b stays in the text as a backspace
  // character, and \x41 becomes A.
  EXPECT_EQ(s.steps[8].frame.text, "say \"hi\" #1\bA");
  using A = PromptAnswer;
  EXPECT_EQ(s.steps[9].frame.answers,
            (std::vector<A>{
                {A::Kind::Text, "New Haven"}, {A::Kind::Default, ""}, {A::Kind::Cancel, ""}}));
  EXPECT_EQ(s.steps[9].frame.questions, std::vector<bool>{false});
  EXPECT_TRUE(s.steps[10].frame.close);
  // The lookups above went no further than step 10, so they cannot have added a higher entry
  // themselves.
  EXPECT_EQ(s.steps.rbegin()->first, 10u);
}

// Each text has one fault, and the parser must stop there with the right line number and reason.
TEST_F(ReplayFormatTest, DamagedLinesNameTheirLine) {
  // `error` is only a part of the expected message, looked up with find(), so wording after it may
  // change freely.
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "bad.replay: empty"},
      {"display 1920x1080\n", "line 1: a replay starts with the line \"replay 1\""},
      {"replay 2\n", "line 1: replay format 2 is not one this game reads"},
      {"replay 1\n@0 close\n", "line 2: \"@0\" is not a step"},
      {"replay 1\n@x close\n", "line 2: \"@x\" is not a step"},
      {"replay 1\n@5 close\n\n@4 close\n", "line 4: step 4 comes after step 5"},
      {"replay 1\n@1 close\nseed 3\n", "line 3: header line \"seed\" after the first step"},
      {"replay 1\nseed 1\nseed 2\n", "line 3: a second \"seed\" line"},
      {"replay 1\ndisplay 1920by1080\n", "line 2: display wants WIDTHxHEIGHT"},
      {"replay 1\ndisplay 0x1080\n", "line 2: display wants WIDTHxHEIGHT"},
      {"replay 1\nseed -4\n", "line 2: seed wants a whole number"},
      {"replay 1\nvolume 3\n", "line 2: unknown header line \"volume\""},
      {"replay 1\n@1\n", "line 2: step 1 has no command"},
      {"replay 1\n@1 jump\n", "line 2: unknown command \"jump\""},
      {"replay 1\n@1 key down vk_lefty\n", "line 2: \"vk_lefty\" is not a key"},
      {"replay 1\n@1 key down 300\n", "line 2: \"300\" is not a key"},
      {"replay 1\n@1 key down vk_anykey\n", "line 2: \"vk_anykey\" is not a key"},
      {"replay 1\n@1 key press A\n", "line 2: key wants down, up or tap"},
      {"replay 1\n@1 key down\n", "line 2: a key is missing"},
      {"replay 1\n@1 pointer 10\n", "line 2: a pointer target is X Y"},
      {"replay 1\n@1 pointer 1e999 5\n", "line 2: a pointer target is X Y"},
      {"replay 1\n@1 pointer room ten 5\n", "line 2: a pointer target is X Y"},
      {"replay 1\n@1 click control\n", "line 2: control wants a name"},
      {"replay 1\n@1 press thumb\n", "line 2: \"thumb\" is not a button"},
      {"replay 1\n@1 wheel up 0\n", "line 2: wheel wants a count of 1 or more"},
      {"replay 1\n@1 wheel sideways\n", "line 2: wheel wants up or down"},
      {"replay 1\n@1 wheel up 2147483647\n", "line 2: wheel wants a count of 1 to 1000"},
      {"replay 1\n@1 wheel up 1000\n@1 wheel up 1\n",
       "line 3: step 1 turns the wheel more than 1000 notches"},
      {"replay 1\n@1 wheel down 600\n@1 wheel down 600\n", "line 3: step 1 turns the wheel"},
      {"replay 1\nseed 9007199254740993\n",
       "line 2: seed wants a whole number from 0 to 9007199254740992"},
      {"replay 1\nuser-dir \"/\"\n", "line 2: user-dir wants a folder inside the replay's own"},
      {"replay 1\nuser-dir /home\n", "line 2: user-dir wants a folder inside"},
      {"replay 1\nuser-dir ../elsewhere\n", "line 2: user-dir wants a folder inside"},
      {"replay 1\nuser-dir a/../../b\n", "line 2: user-dir wants a folder inside"},
      {"replay 1\nuser-dir .\n", "line 2: user-dir wants a folder inside"},
      {"replay 1\nuser-dir \"\"\n", "line 2: user-dir wants a folder inside"},
      {"replay 1\n@1 text hello\n", "line 2: text wants a \"quoted string\""},
      {"replay 1\n@1 text \"hello\n", "line 2: a string is not closed"},
      {"replay 1\n@1 text \"a\\q\"\n", "line 2: unknown escape \\q"},
      {"replay 1\n@1 text \"\\x4\"\n", "line 2: \\x needs two hex digits"},
      {"replay 1\n@1 answer maybe\n", "line 2: answer wants"},
      {"replay 1\n@1 question perhaps\n", "line 2: question wants yes or no"},
      {"replay 1\n@1 close now\n", "line 2: unexpected \"now\" at the end"},
  };
  for (const Case& c : cases) {
    // Adds the case's text to a failure message, since the loop gives all cases the same source
    // line.
    SCOPED_TRACE(c.text);
    ReplayScript s;
    std::string error;
    EXPECT_FALSE(input::parse_replay(c.text, "bad.replay", "", s, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// A failed replay_open must leave the replay opened before it in use, whether the new file is
// damaged or cannot be read.
TEST_F(ReplayFormatTest, OpeningADamagedOrMissingFileChangesNothing) {
  EXPECT_EQ(replay_open(write_file("good.replay", "replay 1\nseed 9\n@3 close\n")), "");
  EXPECT_TRUE(replay_active());
  // The bad file carries another seed, so the seed check below would show a header that was taken
  // over too early. Its fault is in a step line, which has to be found on opening and not when
  // step 1 is played.
  const std::string bad = write_file("bad.replay", "replay 1\nseed 1\n@1 key down nope\n");
  EXPECT_NE(replay_open(bad).find(bad + " line 3:"), std::string::npos);
  EXPECT_NE(replay_open("/no/such/dir/x.replay").find("cannot read replay /no/such/dir/x.replay"),
            std::string::npos);
  EXPECT_EQ(replay_header().seed, 9u) << "the good replay stays open";
  EXPECT_TRUE(replay_active());
}

// replay_copy_user_dir has to copy the ordinary files, leave out links at any depth tried here,
// and use a new folder for each call.
TEST_F(ReplayFormatTest, UserDirectoryFixturesAreCopiedWithoutTheirLinks) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(::testing::TempDir()) / "fixture-replay";
  // Removes what an earlier run that stopped halfway may have left, because creating a link that
  // already exists would throw.
  fs::remove_all(folder);
  const fs::path fixture = folder / "fixture-user";
  fs::create_directories(fixture / "savegame");
  std::ofstream(fixture / "savegame" / "test_file.ini") << "[a]\nb=1\n";
  const fs::path outside = fs::path(::testing::TempDir()) / "fixture-outside";
  fs::create_directories(outside);
  std::ofstream(outside / "secret.txt") << "not the game's";
  // One link to a folder at the top level and one to a file a level down, so both kinds and both
  // depths are tried.
  fs::create_directory_symlink(outside, fixture / "linked-folder");
  fs::create_symlink(outside / "secret.txt", fixture / "savegame" / "linked-file");
  const std::string replay = (folder / "r.replay").string();
  std::ofstream(replay) << "replay 1\nuser-dir fixture-user\n@1 close\n";
  ASSERT_EQ(replay_open(replay), "");
  std::string error;
  const std::string copy = replay_copy_user_dir(error);
  ASSERT_NE(copy, "") << error;
  EXPECT_NE(fs::path(copy), fixture);
  EXPECT_EQ(read_file(copy + "/savegame/test_file.ini"), "[a]\nb=1\n");
  // symlink_status looks at the link itself. Plain exists() follows it, and would miss a copied
  // link whose target is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(copy + "/linked-folder"))) << "links are left out";
  EXPECT_FALSE(fs::exists(fs::symlink_status(copy + "/savegame/linked-file")));
  const std::string second = replay_copy_user_dir(error);
  EXPECT_NE(second, copy) << "every run gets a fresh folder";
  fs::remove_all(copy);
  fs::remove_all(second);

  // A fixture that is itself a link out of the replay's folder is refused.
  std::ofstream(replay) << "replay 1\nuser-dir fixture-user/linked-folder\n@1 close\n";
  // Opening succeeds because the header check goes by the spelling of the path, and this one stays
  // below the replay's folder. The link is followed only when the copy is made, and that is where
  // the refusal comes.
  ASSERT_EQ(replay_open(replay), "");
  EXPECT_EQ(replay_copy_user_dir(error), "");
  EXPECT_NE(error.find("lies outside the replay's folder"), std::string::npos) << error;
  std::ofstream(replay) << "replay 1\nuser-dir no-such-fixture\n@1 close\n";
  // A missing fixture is likewise no error on opening; it is reported by the copy.
  ASSERT_EQ(replay_open(replay), "");
  EXPECT_EQ(replay_copy_user_dir(error), "");
  EXPECT_NE(error.find("no user-directory fixture at"), std::string::npos);
  fs::remove_all(folder);
  fs::remove_all(outside);
}

// The header holds an absolute folder. A recording can name it only if it lies below the
// recording's own folder, since the parser refuses absolute paths and paths that start with "..".
TEST_F(ReplayFormatTest, ARecordingNamesItsFixtureFromItsOwnFolderOrNotAtAll) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(::testing::TempDir()) / "recording-folder";
  fs::create_directories(folder / "fixture");
  ReplayHeader h;
  h.user_dir = (folder / "fixture").string();
  const std::string inside = (folder / "inside.replay").string();
  ASSERT_EQ(record_start(inside, h), "");
  record_stop();
  // The newlines on both sides make this match the whole line, so an absolute path that merely
  // ends in fixture would not pass.
  EXPECT_NE(read_file(inside).find("\nuser-dir \"fixture\"\n"), std::string::npos)
      << read_file(inside);
  fs::create_directories(folder / "beside");
  // Seen from beside/, the fixture would be ../fixture, which no replay may contain, so the line
  // is left out altogether.
  const std::string elsewhere = (folder / "beside" / "elsewhere.replay").string();
  ASSERT_EQ(record_start(elsewhere, h), "");
  record_stop();
  EXPECT_EQ(read_file(elsewhere).find("user-dir"), std::string::npos) << read_file(elsewhere);
  fs::remove_all(folder);
}

// Writes a frame with every kind of input, parses the lines and expects the same frame again. This
// ties format_frame and the parser together: a change to one alone fails here.
TEST_F(ReplayFormatTest, FramesReadBackAsWritten) {
  InputFrame f;
  // 0.1 has no exact binary value, so it comes back equal only if enough digits are written.
  f.pointer = input::WindowPoint{0.1, 1079.5};
  f.keys = {{vk_lshift, true}, {'Q', true}, {vk_minus, false}, {200, true}};
  f.buttons = {{mb_left, true}, {mb_middle, false}};
  f.wheel = -3;
  // The length is given by hand and counts bytes: the last two form one UTF-8 letter. The text
  // holds each character quote() treats specially, two control bytes that need \x, and a '#' that
  // must not start a comment.
  f.text = std::string("a\"b\\c\b\n\t\x01\x7f#\xc3\xa9", 13);
  f.answers = {{PromptAnswer::Kind::Text, "x y"}, {}, {PromptAnswer::Kind::Cancel, ""}};
  f.questions = {true, false};
  f.close = true;
  const std::string lines = input::format_frame(7, f);
  ReplayScript s;
  std::string error;
  // format_frame writes only step lines, so the format line has to be put in front.
  ASSERT_TRUE(input::parse_replay("replay 1\n" + lines, "r", "", s, error)) << error << lines;
  InputFrame back = s.steps[7].frame;
  ASSERT_TRUE(s.steps[7].pointer);
  // The parser keeps the pointer beside the frame as a target, while a recorded frame holds it as
  // a window point. It is copied over so that the frames can be compared whole.
  back.pointer = input::WindowPoint{s.steps[7].pointer->x, s.steps[7].pointer->y};
  EXPECT_EQ(back, f) << lines;
  EXPECT_EQ(input::format_frame(3, {}), "");
}

// A small game driven by input: Space makes a dot at a random place, a click on a dot destroys
// it, typed text names the next dot, a prompt's answer is kept.
struct Dot : Instance {
  // What had been typed and answered when the dot was made; the tests read it to see which input
  // arrived before which dot.
  std::string label;
  // Acts on the release and not on the press. A click line puts its release one step later, so the
  // dot goes in the step after the one the line names.
  void left_released() override { instance_destroy(); }
};

struct Game : Instance {
  // Static, so a test can read it without finding the instance. It outlives a run for the same
  // reason, and setup_game has to clear it.
  static inline std::string answer;
  static inline std::vector<std::uint64_t> spawned_at;  // the steps that made a dot
  // Space acts when pressed and N when released. After "@8 key tap N" the prompt is therefore
  // asked for in step 9.
  static void events(EventTable<Game>& t) {
    t.key_press(vk_space, &Game::spawn);
    t.key_release('N', &Game::ask);
  }
  void spawn() {
    spawned_at.push_back(step_count());
    const InstanceId d = instance_create(irandom(600), irandom(400), object_index_of<Dot>());
    // Joins the typed text and the last answer. Clearing the typed text afterwards gives it to one
    // dot only, while the answer stays for all later ones.
    as<Dot>(d)->label = keyboard_string + answer;
    keyboard_string.clear();
  }
  // "Dotty" is the default text, which becomes the answer when nobody replies.
  void ask() { get_string_async("Name", "Dotty"); }
  void async_dialog() override { answer = ds_map_find_value(async_load, "result").str(); }
};

// Sets up the little game for each test and offers restart() and run(), so that a test can play it
// several times.
class ReplayRunTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    setup_game();
  }
  void setup_game() {
    // These statics still hold values from an earlier test or run.
    Game::answer.clear();
    Game::spawned_at.clear();
    box_sprite("spr_Dot", 40, 40);
    reg<Game>("obj_Game", 1);
    reg<Dot>("obj_Dot", 2, {.name = {}, .sprite = "spr_Dot"});
    // Comes after the objects are registered, because it looks up the sprites by the names given
    // there.
    objects().resolve_assets(
        [](std::string_view name) { return assets().find(AssetKind::Sprite, name); });
  }
  // Starts everything again, as a new run of the program would.
  void restart() {
    // Calls the fixture's own methods in the middle of a test. The framework calls TearDown once
    // more at the end, so everything has to be set up again when this returns.
    TearDown();
    SetUp();
  }
  // Plays the given number of steps in a fresh room and returns a hash of the final world, which
  // lets two runs be compared by one number. `input` may be left out when a replay supplies the
  // input.
  std::uint64_t run(int steps, const std::function<void(int step)>& input = nullptr) {
    start_room({at("obj_Game")});
    for (int i = 1; i <= steps; ++i) {
      // Called before the step is played, so what it sends belongs to step i, counted from 1 as in
      // replay files.
      if (input) input(i);
      play_step();
    }
    return world_hash();
  }
};

// Space in steps 2, 5, 6 and 14 makes four dots. The text of step 4 is "ab", a backspace and "c",
// so the dot of step 5 is named "ac". The prompt asked for after step 8 stays open until the
// answer in step 12, which names the dot of step 14. With seed 7 both clicks miss, and all four
// dots remain.
const char* kDotReplay =
    "replay 1\n"
    "seed 7\n"
    "@2 key tap vk_space\n"
    "@4 text \"ab\\bc\"\n"
    "@5 key tap vk_space\n"
    "@6 key tap vk_space\n"
    "@8 key tap N\n"
    "@12 answer \"Spot\"\n"
    "@14 key tap vk_space\n"
    "@16 click room 100 100\n"
    "@18 click 300 200\n";

// Plays the same replay twice from a fresh start and expects the same end, then plays without it
// and expects another.
TEST_F(ReplayRunTest, AReplayRepeatsTheGame) {
  const std::string path = write_file("dots.replay", kDotReplay);
  std::uint64_t hashes[2];
  int dots[2];
  for (int run_no = 0; run_no < 2; ++run_no) {
    restart();
    ASSERT_EQ(replay_open(path), "");
    // The test passes the seed on itself, before the first random number is drawn.
    random_set_seed(static_cast<double>(*replay_header().seed));
    hashes[run_no] = run(30);
    dots[run_no] = instance_number(object_index_of<Dot>());
  }
  EXPECT_EQ(hashes[0], hashes[1]);
  EXPECT_EQ(dots[0], dots[1]);
  // Two runs in which nothing happened would also be equal; this shows that the replay did
  // something.
  EXPECT_GE(dots[0], 1);
  EXPECT_EQ(Game::answer, "Spot");
  restart();
  // The same seed as in the replay, so a different hash can only come from the missing input.
  random_set_seed(7);
  EXPECT_NE(run(30), hashes[0]) << "without the replay the game goes otherwise";
}

// Each line acts in the step it names, and the dots land where the seed puts them.
TEST_F(ReplayRunTest, AReplayActsInTheStepsItNames) {
  ASSERT_EQ(replay_open(write_file("steps.replay", kDotReplay)), "");
  random_set_seed(7);
  run(30);
  // Press times only: a tap acts in the step its line names, and its release one step later makes
  // no dot.
  EXPECT_EQ(Game::spawned_at, (std::vector<std::uint64_t>{2, 5, 6, 14}));
  EXPECT_EQ(Game::answer, "Spot");
  std::vector<std::string> dots;
  for (Instance* d : collect(object_index_of<Dot>()))
    dots.push_back(as<Dot>(d->id)->label + "@" + std::to_string(static_cast<int>(d->x)) + "," +
                   std::to_string(static_cast<int>(d->y)));
  // Each entry is label@x,y, and the first and third dots have no label. The positions follow from
  // seed 7 and the order in which random numbers are drawn, so an extra draw anywhere in the game
  // changes them.
  EXPECT_EQ(dots, (std::vector<std::string>{"@185,159", "ac@413,236", "@395,32", "Spot@31,302"}));
}

// Plays with live input while recording, then replays the file after a restart and expects the
// same world, the same number of dots and the same answer.
TEST_F(ReplayRunTest, ARecordingReplaysTheGameItRecorded) {
  const std::string path = ::testing::TempDir() + "recorded.replay";
  random_set_seed(11);
  ReplayHeader header;
  // The recorder is told the seed that was set just above; without it the file could not say how
  // to repeat the run.
  header.seed = 11;
  ASSERT_EQ(record_start(path, header), "");
  using namespace window_input;
  // Presses Space in steps 1, 5, 9 and so on up to 29, and lets it go one step later each time.
  // Typing, an unanswered prompt, clicks and wheel turns are mixed in between.
  const std::uint64_t played = run(30, [](int step) {
    if (step % 4 == 1) key_down(vk_space);
    if (step % 4 == 2) key_up(vk_space);
    if (step == 3) text("x\xc3\xa9");
    if (step == 7) key_down('N'), key_up('N');  // nobody answers: the default, next step
    // The pointer moves first, so the button goes down at the new place.
    if (step == 9) pointer(123.25, 77), button_down(mb_left);
    if (step == 10) button_up(mb_left), pointer(500, 300);
    if (step == 20) wheel(2);
  });
  const int dots = instance_number(object_index_of<Dot>());
  // Ends the recording before the file is read back.
  record_stop();
  const std::string recorded = read_file(path);
  EXPECT_NE(recorded.find("seed 11\n"), std::string::npos) << recorded;
  // The header above sets no calendar, so record_start has to supply this line itself.
  EXPECT_NE(recorded.find("calendar "), std::string::npos);
  // The prompt opens in step 7 and gets its default one step later. The recording must hold that
  // as an explicit answer, so that the replay gives it in the same step.
  EXPECT_NE(recorded.find("@8 answer default\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("@9 pointer 123.25 77\n"), std::string::npos) << recorded;
  EXPECT_EQ(Game::answer, "Dotty");

  restart();
  ASSERT_EQ(replay_open(path), "");
  random_set_seed(static_cast<double>(*replay_header().seed));
  // Equal hashes mean that the file kept all the input the game reacted to, in the right steps.
  EXPECT_EQ(run(30), played);
  EXPECT_EQ(instance_number(object_index_of<Dot>()), dots);
  EXPECT_EQ(Game::answer, "Dotty");
}

struct Button : Instance {
  // Logs on the press, so a click shows up in the step its line names. std::to_string prints six
  // decimals, hence 500.000000 in the expected log.
  void left_pressed() override { log_event("pressed " + std::to_string(x.get())); }
};

// A click on a name has to be turned from a room position into a window pixel through the view and
// the letterbox, and the game must then find the same room position again.
TEST_F(ReplayRunTest, NamedTargetsFollowTheViewAndTheLetterbox) {
  box_sprite("spr_Btn", 64, 32);
  reg<Button>("obj_Button", 3, {.name = {}, .sprite = "spr_Btn"});
  // Needed again because SetUp did this before obj_Button was registered.
  objects().resolve_assets(
      [](std::string_view name) { return assets().find(AssetKind::Sprite, name); });
  // Only the first button gets an instance name. The second can be reached through the control
  // resolver alone, so the two ways are tested apart.
  PlacedInstance play = at("obj_Button", 500, 300), build = at("obj_Button", 700, 300);
  play.name = "btnPlay";
  start_room({play, build});
  // View 0 shows (400, 200) at half size; the picture is letterboxed 100 pixels from the left.
  view_enabled = true;
  view_visible = {true};
  // A view 640 wide is shown 1280 wide, and 360 high is shown 720 high, so one room unit covers
  // two window pixels.
  view_xview[0] = 400, view_yview[0] = 200, view_wview[0] = 640, view_hview[0] = 360;
  view_xport[0] = 0, view_yport[0] = 0, view_wport[0] = 1280, view_hport[0] = 720;
  PointerTransform t;
  t.left = 100;
  transform = t;
  // Knows one control and returns a point inside the second button's 64 x 32 box at (700, 300).
  // Any other name gives nothing, which is the missing case tried in step 5.
  set_control_resolver([](std::string_view name) -> std::optional<RoomPoint> {
    if (name == "btnBuild") return RoomPoint{710, 310};
    return std::nullopt;
  });
  const std::string path = write_file("named.replay",
                                      "replay 1\n"
                                      "@1 click instance btnPlay\n"
                                      "@3 click control btnBuild\n"
                                      "@5 click control btnNothing\n"
                                      "@7 click instance btnGone\n"
                                      "@9 close\n");
  ASSERT_EQ(replay_open(path), "");
  play_step();
  EXPECT_EQ(event_log(), std::vector<std::string>{"pressed 500.000000"});
  // The box covers pixel columns 500 to 563, and halfway between them is 531.5.
  EXPECT_DOUBLE_EQ(mouse_x(), 531.5);  // the centre of the 64 x 32 box at (500, 300)
  // 131.5 units into the view, doubled, is 263, and the letterbox adds 100, which makes 363.
  EXPECT_DOUBLE_EQ(window_mouse_get_x(), 100 + (531.5 - 400) * 2);
  // Eight more steps after the first reach step 9, where the close line stands.
  for (int i = 0; i < 8; ++i) play_step();
  // Still two entries: a click whose target is missing presses nothing, although the pointer was
  // last on the button at 700.
  EXPECT_EQ(event_log(), (std::vector<std::string>{"pressed 500.000000", "pressed 700.000000"}));
  // The message gives the line in the file and not the step, which is what pointer_line is kept
  // for.
  EXPECT_TRUE(logged(path + " line 4: control btnNothing is not there"));
  EXPECT_TRUE(logged(path + " line 5: instance btnGone is not there"));
  EXPECT_TRUE(game_ended()) << "the replay's close ends the game";
  // The view switch is global, so it is turned off again for whatever runs next.
  view_enabled = false;
}

}  // namespace
}  // namespace eng::test
