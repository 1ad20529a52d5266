/*
 * Reads a score in one pass over its lines, then lays the played patterns end to end as timed
 * notes for each voice. A line that starts with a keyword is a statement; any other line holds
 * notes for a voice in the open pattern. A pattern stays open until the next keyword line or the
 * end of the text, and its length is checked only then. Inside a pattern time is counted in grid
 * cells, and the last step turns cells into beats. Voices and patterns must be declared above the
 * lines that name them. The first mistake found ends the reading with a ScoreError.
 */
#include "tools/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace tools {
namespace {

struct Line {
  int number = 0;
  std::vector<std::string> words;
};

/// Words of every line that holds any, without comments; braces and bar lines stand alone.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  // Blank and comment lines count too, so that errors give the line's place in the text.
  int number = 0;
  std::istringstream stream{std::string(text)};
  for (std::string raw; std::getline(stream, raw);) {
    ++number;
    // Without a semicolon, find gives npos and substr keeps the whole line.
    raw = raw.substr(0, raw.find(';'));
    std::string spaced;
    for (const char c : raw) {
      if (c == '{' || c == '}' || c == '|') {
        // The spaces make the sign a word of its own, so "|C4" splits into "|" and "C4".
        spaced += std::string(" ") + c + " ";
      } else {
        spaced += c;
      }
    }
    Line line{number, {}};
    std::istringstream words(spaced);
    for (std::string word; words >> word;) line.words.push_back(word);
    // Since empty lines are dropped, the reader may use words[0] without a check.
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// The whole word must be a number: the test of `end` refuses "3x", and isfinite refuses "inf" and
// "nan", which from_chars accepts.
std::optional<double> ReadDecimal(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

/// A decimal number or a fraction of two, such as "1/3".
std::optional<double> ReadNumber(std::string_view word) {
  const auto slash = word.find('/');
  if (slash == std::string_view::npos) return ReadDecimal(word);
  const auto over = ReadDecimal(word.substr(0, slash));
  const auto under = ReadDecimal(word.substr(slash + 1));
  // Only the first slash splits the word, so "1/2/3" fails because "2/3" is no decimal.
  if (!over || !under || *under == 0) return std::nullopt;
  return *over / *under;
}

// Both bounds are allowed values. The error names the line, the range and the word as written.
double NumberIn(const Line& line, std::string_view word, const std::string& what, double least,
                double most) {
  const auto value = ReadNumber(word);
  if (!value || *value < least || *value > most) {
    std::ostringstream range;
    range << what << " must be a number from " << least << " to " << most << ", not "
          << std::string(word);
    throw ScoreError(line.number, range.str());
  }
  return *value;
}

const std::map<std::string, double, std::less<>> kDynamics = {
    {"pp", 0.3}, {"p", 0.42}, {"mp", 0.56}, {"mf", 0.7}, {"f", 0.85}, {"ff", 1.0}};
// Multiplies the dynamic without a cap: an accented note at "mf" gets 0.7 * 1.4 = 0.98, and one at
// "ff" gets 1.4.
constexpr double kAccent = 1.4;
constexpr double kGhost = 0.45;
const std::set<std::string, std::less<>> kKeywords = {"tempo",  "bar",   "grid",    "level", "peak",
                                                      "reverb", "voice", "pattern", "play"};
// Cells are sums of fractions such as 1/3, which need not add up to an exact whole, so lengths are
// compared with this much slack.
constexpr double kTolerance = 1e-9;

/// What one voice plays in one pattern, in cells from the pattern's start.
struct Part {
  int line = 0;
  // Where the next item starts. It runs on over all of the voice's lines in the pattern.
  double cursor = 0;
  double lastBar = 0;
  std::vector<ScoreNote> notes;
  /// Each note's accent, which dynamics multiply.
  std::vector<double> accents;
  /// The notes that a hold lengthens: those of the last item, none after a rest.
  std::vector<std::size_t> sounding;
  bool started = false;
  // Where a slide would start. Rests and holds leave it alone, so a slide can reach back over
  // them; an `x` empties it.
  std::optional<double> lastHertz;
  double dynamic = kDynamics.at("mf");

  // A gradual change of strength, open until the next dynamic mark. Only that mark tells the level
  // it ends on, so the velocities from `firstNote` on are worked out then.
  struct Hairpin {
    int line;
    bool louder;
    double from;
    double startCell;
    std::size_t firstNote;
  };
  std::optional<Hairpin> hairpin;
};

struct Pattern {
  int line = 0;
  // The length of the longest part, 0 until FinishPattern sets it.
  double cells = 0;
  // Keyed by the voice's index in `score_.voices`.
  std::map<std::size_t, Part> parts;
};

// Holds the state of one reading and never resets it, so each text needs a new reader.
class ScoreReader {
 public:
  Score Read(std::string_view text) {
    for (const Line& line : SplitLines(text)) {
      const std::string& first = line.words[0];
      if (kKeywords.contains(first)) {
        // Comes before the statement, so that a play line finds the pattern above it with its
        // length set and checked.
        FinishPattern();
        Statement(line);
      } else {
        PartLine(line);
      }
    }
    FinishPattern();
    // 0 can only mean that no tempo was given, because the statement accepts nothing below 20.
    if (score_.tempo == 0) throw ScoreError(1, "the score needs a tempo");
    if (playing_.empty()) throw ScoreError(1, "the score needs a play line");
    Place();
    return score_;
  }

 private:
  // With the defaults, 4 beats at 0.5 beats a cell make 8 cells.
  double CellsPerBar() const { return score_.beatsPerBar / score_.beatsPerCell; }

  void Statement(const Line& line) {
    const std::string& keyword = line.words[0];
    const auto argument = [&](std::size_t index) -> const std::string& {
      if (line.words.size() <= index) throw ScoreError(line.number, keyword + " needs a value");
      return line.words[index];
    };
    const auto onlyArguments = [&](std::size_t count) {
      if (line.words.size() > count + 1) {
        throw ScoreError(line.number, "unexpected " + line.words[count + 1]);
      }
    };
    if (keyword == "tempo") {
      score_.tempo = NumberIn(line, argument(1), "the tempo", 20, 400);
      onlyArguments(1);
    } else if (keyword == "bar" || keyword == "grid") {
      // Pattern lengths are checked against these two values, and Place applies one cell size to
      // all patterns, so neither may change once a pattern exists.
      if (!patterns_.empty()) {
        throw ScoreError(line.number, keyword + " must come before the first pattern");
      }
      double& value = keyword == "bar" ? score_.beatsPerBar : score_.beatsPerCell;
      value = NumberIn(line, argument(1), keyword, 1.0 / 64, 64);
      onlyArguments(1);
    } else if (keyword == "level") {
      score_.level = NumberIn(line, argument(1), "the level", -60, -3);
      onlyArguments(1);
    } else if (keyword == "peak") {
      score_.peak = NumberIn(line, argument(1), "the peak", 0.01, 1);
      onlyArguments(1);
    } else if (keyword == "reverb") {
      score_.reverbSeconds = NumberIn(line, argument(1), "the reverb", 0.1, 10);
      // Settings are applied in order, so the last of a repeated key wins.
      for (const auto& [key, value] : Settings(line, 2)) {
        if (key != "damping") throw ScoreError(line.number, "unknown setting " + key);
        score_.reverbDamping = NumberIn(line, value, "damping", 0, 1);
      }
    } else if (keyword == "voice") {
      Voice(line, argument(1), argument(2));
    } else if (keyword == "pattern") {
      StartPattern(line, argument(1));
      onlyArguments(1);
    } else {
      // Only `play` is left, since Read passes on nothing but keywords.
      Play(line);
    }
  }

  static std::vector<std::pair<std::string, std::string>> Settings(const Line& line,
                                                                   std::size_t from) {
    std::vector<std::pair<std::string, std::string>> settings;
    for (std::size_t i = from; i < line.words.size(); ++i) {
      const std::string& word = line.words[i];
      const auto equals = word.find('=');
      // A word needs at least one character before its first "=". An empty value passes here and
      // is refused by NumberIn.
      if (equals == std::string::npos || equals == 0) {
        throw ScoreError(line.number, "expected a setting such as gain=0.5, not " + word);
      }
      settings.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return settings;
  }

  void Voice(const Line& line, const std::string& name, const std::string& instrument) {
    if (voiceIndex_.contains(name)) throw ScoreError(line.number, "a second voice " + name);
    // With these names barred, a line that starts with a plain note is reported as having no
    // voice.
    if (kDynamics.contains(name) || name == "x" || name == "X" || NoteHertz(name)) {
      throw ScoreError(line.number, "a voice cannot be called " + name);
    }
    ScoreVoice voice;
    voice.name = name;
    voice.instrument = instrument;
    voice.line = line.number;
    for (const auto& [key, value] : Settings(line, 3)) {
      if (key == "gain") {
        voice.gain = NumberIn(line, value, key, 0, 10);
      } else if (key == "pan") {
        voice.pan = NumberIn(line, value, key, -1, 1);
      } else if (key == "reverb") {
        voice.reverb = NumberIn(line, value, key, 0, 4);
      } else if (key == "transpose") {
        voice.transpose = NumberIn(line, value, key, -48, 48);
      } else if (key == "humanize") {
        voice.humanize = NumberIn(line, value, key, 0, 4);
      } else {
        throw ScoreError(line.number, "unknown setting " + key);
      }
    }
    // Parts refer to a voice by index because the vector may move its voices as it grows.
    voiceIndex_[name] = score_.voices.size();
    score_.voices.push_back(std::move(voice));
  }

  void StartPattern(const Line& line, const std::string& name) {
    if (patterns_.contains(name)) throw ScoreError(line.number, "a second pattern " + name);
    const double cellsPerBar = CellsPerBar();
    // A bar of 4 beats with cells of 1/3 holds 12 and passes; with cells of 0.75 it would hold
    // 5.33 and is refused.
    if (std::abs(cellsPerBar - std::round(cellsPerBar)) > kTolerance) {
      throw ScoreError(line.number, "a bar must hold a whole number of grid cells");
    }
    // Elements of a std::map stay where they are when others are added, which this pointer and
    // those in `playing_` rely on.
    current_ = &patterns_[name];
    current_->line = line.number;
    currentName_ = name;
  }

  void PartLine(const Line& line) {
    const auto voice = voiceIndex_.find(line.words[0]);
    if (voice == voiceIndex_.end()) {
      throw ScoreError(line.number, "no voice or keyword " + line.words[0]);
    }
    if (!current_) throw ScoreError(line.number, "notes belong inside a pattern");
    // The first line of a voice creates its part, and later lines in the same pattern carry on
    // from its cursor.
    Part& part = current_->parts[voice->second];
    if (part.line == 0) part.line = line.number;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
      const std::string& word = line.words[i];
      if (word == "{") {
        const auto close = std::find(line.words.begin() + i, line.words.end(), "}");
        if (close == line.words.end()) throw ScoreError(line.number, "a { without its }");
        const auto first = i + 1;
        const auto count = static_cast<std::size_t>(close - line.words.begin()) - first;
        if (count == 0) throw ScoreError(line.number, "an empty { }");
        for (std::size_t k = first; k < first + count; ++k) {
          // The group shares one cell: in "{ C4 D4 E4 }" each note lasts 1/3. Its words go
          // straight to Item, so bar lines, dynamics and inner braces are refused there as not
          // being notes.
          Item(line, part, line.words[k], 1.0 / static_cast<double>(count));
        }
        // Lands on the closing brace, which the loop's own step then passes.
        i = first + count;
      } else if (word == "}") {
        throw ScoreError(line.number, "a } without its {");
      } else if (word == "|") {
        BarLine(line, part);
      } else if (const auto dynamic = kDynamics.find(word); dynamic != kDynamics.end()) {
        Dynamic(line, part, dynamic->second);
      } else if (word == "<" || word == ">") {
        part.hairpin =
            Part::Hairpin{line.number, word == "<", part.dynamic, part.cursor, part.notes.size()};
      } else {
        Item(line, part, word, 1);
      }
    }
  }

  void BarLine(const Line& line, Part& part) const {
    const double cells = part.cursor - part.lastBar;
    // An empty bar is let through, so a bar line may open a line or follow another. Cells after
    // the last bar line are not checked here; FinishPattern checks the part's total.
    if (cells > kTolerance && std::abs(cells - CellsPerBar()) > kTolerance) {
      std::ostringstream why;
      why << "this bar holds " << cells << " cells, but a bar has " << CellsPerBar();
      throw ScoreError(line.number, why.str());
    }
    part.lastBar = part.cursor;
  }

  static void Dynamic(const Line& line, Part& part, double level) {
    if (part.hairpin) {
      const auto& pin = *part.hairpin;
      if (pin.louder != (level > pin.from)) {
        throw ScoreError(line.number, pin.louder ? "a < must end louder" : "a > must end softer");
      }
      const double span = part.cursor - pin.startCell;
      for (std::size_t n = pin.firstNote; n < part.notes.size(); ++n) {
        const double share = span > 0 ? (part.notes[n].beat - pin.startCell) / span : 1;
        // The velocity is replaced, not adjusted, which is why accents are kept apart. From "p" to
        // "f" over 8 cells, a note at cell 4 gets 0.42 + 0.43 * 0.5 = 0.635 times its accent.
        part.notes[n].velocity = (pin.from + (level - pin.from) * share) * part.accents[n];
      }
      part.hairpin.reset();
    }
    part.dynamic = level;
  }

  /// A note, a chord, a hold or a rest, lasting `cells`.
  static void Item(const Line& line, Part& part, std::string word, double cells) {
    if (word == ".") {
      // A hold after this lengthens the rest, not the note before it.
      part.sounding.clear();
    } else if (word == "-") {
      if (!part.started) throw ScoreError(line.number, "a - needs a note or rest before it");
      // In "C4 - -" the note grows from 1 cell to 3. After a rest the list is empty and only the
      // cursor moves.
      for (const std::size_t n : part.sounding) part.notes[n].beats += cells;
    } else {
      Notes(line, part, std::move(word), cells);
    }
    part.started = true;
    part.cursor += cells;
  }

  static void Notes(const Line& line, Part& part, std::string word, double cells) {
    const std::string written = word;
    double accent = 1;
    // Brackets and "!" are stripped before the "~", so "(~C4)" and "~C4!" are read but "~(C4)" is
    // not. Only one of the two marks is stripped, so a note cannot have both.
    if (word.size() > 2 && word.front() == '(' && word.back() == ')') {
      word = word.substr(1, word.size() - 2);
      accent = kGhost;
    } else if (word.size() > 1 && word.back() == '!') {
      word.pop_back();
      accent = kAccent;
    }
    const bool slides = word.starts_with('~');
    if (slides) word.erase(0, 1);
    if (word == "X") {
      word = "x";
      accent = kAccent;
    }
    std::vector<std::optional<double>> pitches;
    // Runs while `from` is at most the size, so "C4+" yields an empty last name, which is refused.
    // It also runs at least once, so `pitches` is never empty afterwards.
    for (std::size_t from = 0; from <= word.size();) {
      const auto plus = std::min(word.find('+', from), word.size());
      const std::string name = word.substr(from, plus - from);
      if (name == "x") {
        pitches.emplace_back();
      } else if (const auto hertz = NoteHertz(name)) {
        pitches.emplace_back(hertz);
      } else {
        throw ScoreError(line.number, "not a note, rest or mark: " + written);
      }
      from = plus + 1;
    }
    std::optional<double> slideFrom;
    if (slides) {
      // The note before must have had a pitch, so a slide cannot follow an `x`.
      if (pitches.size() != 1 || !pitches[0] || !part.lastHertz) {
        throw ScoreError(line.number, "a ~ slides one named note from the note before: " + written);
      }
      slideFrom = part.lastHertz;
    }
    part.sounding.clear();
    for (const auto& hertz : pitches) {
      part.sounding.push_back(part.notes.size());
      // Position and length are in cells here; Place turns them into beats.
      part.notes.push_back({part.cursor, cells, hertz, slideFrom, part.dynamic * accent});
      part.accents.push_back(accent);
    }
    // After a chord, a slide starts from the chord's first note.
    part.lastHertz = pitches[0];
  }

  void FinishPattern() {
    // Read calls this before every keyword and at the end, often with no pattern open.
    if (!current_) return;
    Pattern& pattern = *current_;
    current_ = nullptr;
    for (const auto& [voice, part] : pattern.parts) {
      if (part.hairpin) {
        throw ScoreError(part.hairpin->line, "a hairpin needs a dynamic mark to end it");
      }
      pattern.cells = std::max(pattern.cells, part.cursor);
    }
    const double bars = pattern.cells / CellsPerBar();
    if (pattern.cells == 0 || std::abs(bars - std::round(bars)) > kTolerance) {
      std::ostringstream why;
      why << "pattern " << currentName_ << " lasts " << bars << " bars; a pattern lasts whole bars";
      throw ScoreError(pattern.line, why.str());
    }
    // Needs a second pass, because the pattern's length is known only once every part has been
    // seen.
    for (const auto& [voice, part] : pattern.parts) {
      if (part.cursor == 0) {
        throw ScoreError(part.line, score_.voices[voice].name + " has no cells in its line");
      }
      // A shorter part repeats, so it must fit a whole number of times: 4 cells fill 16 in 4
      // turns, but 6 do not.
      const double times = pattern.cells / part.cursor;
      if (std::abs(times - std::round(times)) > kTolerance) {
        std::ostringstream why;
        why << score_.voices[voice].name << " plays " << part.cursor / CellsPerBar()
            << " bars, which do not fill the " << bars << " of pattern " << currentName_;
        throw ScoreError(part.line, why.str());
      }
    }
  }

  void Play(const Line& line) {
    if (line.words.size() < 2) throw ScoreError(line.number, "play needs a pattern");
    for (std::size_t i = 1; i < line.words.size(); ++i) {
      std::string name = line.words[i];
      int times = 1;
      if (const auto star = name.find('*'); star != std::string::npos) {
        const double count = NumberIn(line, name.substr(star + 1), "a repeat", 1, 64);
        if (count != std::floor(count)) {
          throw ScoreError(line.number, "a repeat is a whole number: " + name);
        }
        times = static_cast<int>(count);
        // Cuts the name at the star only after the count has been read from behind it.
        name.resize(star);
      }
      const auto pattern = patterns_.find(name);
      if (pattern == patterns_.end()) throw ScoreError(line.number, "no pattern " + name);
      for (int k = 0; k < times; ++k) playing_.push_back(&pattern->second);
    }
  }

  /// Lays the patterns end to end, each part repeated to fill its pattern.
  void Place() {
    double cell = 0;
    for (const Pattern* pattern : playing_) {
      for (const auto& [voice, part] : pattern->parts) {
        // The tolerance keeps a rounding error in the summed offsets from adding one turn too
        // many.
        for (double offset = 0; offset < pattern->cells - kTolerance; offset += part.cursor) {
          // Works on a copy, since the same part may be placed again.
          for (ScoreNote note : part.notes) {
            // For a pattern that starts at cell 8, in a turn offset by 4, a note at cell 1 lands
            // on 13 * 0.5 = beat 6.5.
            note.beat = (cell + offset + note.beat) * score_.beatsPerCell;
            note.beats *= score_.beatsPerCell;
            score_.voices[voice].notes.push_back(note);
          }
        }
      }
      cell += pattern->cells;
    }
    score_.loopBeats = cell * score_.beatsPerCell;
  }

  Score score_;
  std::map<std::string, std::size_t> voiceIndex_;
  std::map<std::string, Pattern> patterns_;
  // Null while no pattern is open; PartLine then refuses notes.
  Pattern* current_ = nullptr;
  std::string currentName_;
  // One entry for each turn, so "a*3" adds the same pattern three times.
  std::vector<const Pattern*> playing_;
};

}  // namespace

std::optional<double> NoteHertz(std::string_view name) {
  static constexpr std::string_view kLetters = "CDEFGAB";
  static constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
  if (name.size() < 2) return std::nullopt;
  const auto letter = kLetters.find(name[0]);
  if (letter == std::string_view::npos) return std::nullopt;
  int semitone = kSemitones[letter];
  name.remove_prefix(1);
  // One character is still left here, as the name had at least two. After "C#" nothing remains,
  // and reading the octave fails.
  if (name[0] == '#' || name[0] == 'b') {
    semitone += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  int octave = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), octave);
  if (error != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 9) {
    return std::nullopt;
  }
  // "A4" gives 12 * 5 + 9 = 69, hence 440 Hz. "Cb4" gives 59, the same as "B3".
  const int midi = 12 * (octave + 1) + semitone;
  return 440 * std::exp2((midi - 69) / 12.0);
}

Score ParseScore(std::string_view text) { return ScoreReader().Read(text); }

}  // namespace tools
