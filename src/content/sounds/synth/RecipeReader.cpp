/*
 * Turns statements into recipes and settles inheritance between sounds. The constructor groups the
 * statements under the "sound" heading they follow and keeps pointers to them. readAll then asks
 * for each name in turn, and a sound that extends another first has its parent built through the
 * same cached call. A child begins as a copy of its parent, then its heading is applied and its
 * own layers are appended. Ranges are checked while options are read, and finish() closes a
 * statement once its options have been taken.
 */
#include "content/sounds/synth/RecipeReader.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace tussle {
namespace {

using Kind = SoundLayer::Kind;

constexpr int kMaxVariants = 16;
constexpr float kMaxRepeats = 64;
// adapt() moves envelope points by up to twice this share, so 0.4 still leaves 1 - 0.8 = 0.2 of
// the loudness. A limit of 0.5 or more would let a gain reach 0 or turn negative.
constexpr float kMaxVary = 0.4f;

/// The first two resonances of a man's throat, in Hz, make the vowel; the others hardly move.
std::array<float, kFormantCount> formantsOf(const Value& vowel) {
  return vowel.choice<std::array<float, kFormantCount>>({{"a", {730, 1090, 2440, 3400}},
                                                         {"ae", {660, 1720, 2410, 3400}},
                                                         {"e", {530, 1840, 2480, 3500}},
                                                         {"er", {490, 1350, 2200, 3300}},
                                                         {"i", {290, 2290, 3010, 3700}},
                                                         {"o", {520, 840, 2410, 3300}},
                                                         {"u", {310, 800, 2240, 3200}}});
}

// Both ends are allowed. The fallback goes through the same check, so a default or inherited value
// must lie in the range too.
float between(const Value& value, float low, float high, float fallback) {
  const float number = value.number(fallback);
  if (number < low || number > high) value.reject(fmt::format("a number from {} to {}", low, high));
  return number;
}

float nonNegative(const Value& value, float fallback) {
  const float number = value.number(fallback);
  if (number < 0) value.reject("0 or more");
  return number;
}

// An absent option gives an empty list, which callers take as "no filter" or replace with a
// default.
std::vector<float> positives(const Value& value) {
  std::vector<float> numbers;
  for (const Value& item : value.list()) numbers.push_back(item.positive());
  return numbers;
}

/// An option that is a pair of numbers above 0, as in `tremolo=RATE,DEPTH`. When absent, both stay as they are.
void readPair(const Value& value, float& first, float& second) {
  // The echo relies on this: its mix and time are either both 0 or both above 0, and addEcho
  // divides by the time unless the mix is 0.
  if (!value) return;
  const std::vector<float> numbers = positives(value);
  if (numbers.size() != 2) value.reject("two numbers with a comma between");
  first = numbers[0];
  second = numbers[1];
}

// The curve has at least to be named, so its absence is reported against the whole statement. A
// single number makes a curve of one point, which holds that value throughout.
SoundCurve requiredCurve(Statement& statement, std::string_view key) {
  const Value value = statement.option(key);
  if (!value) statement.fail(fmt::format("expected {}=", key));
  return {positives(value)};
}

void readPitch(Statement& statement, SoundLayer& layer) {
  layer.pitch = requiredCurve(statement, "pitch");
  layer.glide = nonNegative(statement.option("glide"), 0);
  readPair(statement.option("vibrato"), layer.vibratoRate, layer.vibratoDepth);
}

void readThroat(Statement& statement, SoundLayer& layer) {
  const float scale = statement.option("throat").positive(1);
  for (const Value& vowel : statement.option("vowels").list()) {
    const auto formants = formantsOf(vowel);
    // Each vowel adds one point to each of the four curves, so they stay equally long and move
    // together. With throat=1, "a" then "i" takes the first resonance from 730 to 290 Hz, passing
    // 510 halfway; throat=1.2 would start it at 876.
    for (std::size_t f = 0; f < kFormantCount; ++f) layer.formants[f].points.push_back(scale * formants[f]);
  }
  // The curves grow together, so looking at the first is enough. The check is needed because
  // SoundCurve::at must not be called on an empty curve.
  if (layer.formants[0].empty()) statement.fail("expected vowels=");
  layer.rough = between(statement.option("rough"), 0, 1, 0);
  layer.breath = between(statement.option("breath"), 0, 1, 0);
}

void readSource(Statement& statement, SoundLayer& layer) {
  if (layer.kind == Kind::Noise) return;
  if (layer.kind == Kind::Grains) {
    layer.density = requiredCurve(statement, "density");
    return;
  }
  readPitch(statement, layer);
  if (layer.kind == Kind::Voice) {
    readThroat(statement, layer);
    return;
  }
  layer.partials = positives(statement.option("partials"));
  // Without partials there would be nothing to add up, so the layer falls back to the plain pitch.
  if (layer.partials.empty()) layer.partials = {1};
}

void readFilters(Statement& statement, SoundLayer& layer) {
  layer.lowPass = {positives(statement.option("low"))};
  layer.highPass = {positives(statement.option("high"))};
  layer.bandPass = {positives(statement.option("band"))};
  layer.resonance = statement.option("q").positive(layer.resonance);
  layer.drive = nonNegative(statement.option("drive"), 0);
}

void readEnvelope(Statement& statement, SoundLayer& layer) {
  layer.attack = statement.option("attack").positive(layer.attack);
  layer.decay = nonNegative(statement.option("decay"), 0);
  // This goes round positives(), whose ban on 0 would keep an envelope from falling silent.
  layer.envelope = {statement.option("env").numbers()};
  readPair(statement.option("tremolo"), layer.tremoloRate, layer.tremoloDepth);
  readPair(statement.option("flutter"), layer.flutterRate, layer.flutterDepth);
}

void readRepeats(const Value& value, SoundLayer& layer) {
  if (!value) return;
  std::vector<float> numbers = positives(value);
  // The size is tested first, so that numbers[0] is read only when it exists.
  if (numbers.size() < 2 || numbers.size() > 4 || numbers[0] < 1 || numbers[0] > kMaxRepeats) {
    value.reject("COUNT,GAP[,GAIN[,PITCH]]");
  }
  // Gain and pitch that were left out become 1, which makes the repeats equal: "3,0.2" is read as
  // 3, 0.2, 1, 1.
  numbers.resize(4, 1);
  // A fraction is cut off, so 2.5 gives two repeats. The count is at least 1 here, which
  // SoundLayer::end() needs.
  layer.repeats = static_cast<int>(numbers[0]);
  layer.repeatGap = numbers[1];
  layer.repeatGain = numbers[2];
  layer.repeatPitch = numbers[3];
}

SoundLayer readLayer(Statement& statement) {
  SoundLayer layer;
  // The kind comes first because readSource decides by it which options to ask for.
  layer.kind = statement.keywordValue().choice<Kind>({{"noise", Kind::Noise},
                                                      {"tone", Kind::Tone},
                                                      {"voice", Kind::Voice},
                                                      {"ring", Kind::Ring},
                                                      {"grains", Kind::Grains}});
  layer.start = nonNegative(statement.option("at"), 0);
  // Progress through a layer is time divided by this length, so it has to be above 0.
  layer.length = statement.option("for").positive();
  layer.gain = statement.option("gain").positive(1);
  readSource(statement, layer);
  readFilters(statement, layer);
  readEnvelope(statement, layer);
  readRepeats(statement.option("repeat"), layer);
  statement.finish();
  return layer;
}

/// Pitch and stretch multiply those of the parent; the rest replaces.
void readHeading(Statement& statement, Recipe& recipe) {
  // The recipe arrives holding the parent's values, so it is changed only where the option is
  // given.
  if (const Value variants = statement.option("variants")) recipe.variants = variants.integerIn(1, kMaxVariants);
  recipe.vary = between(statement.option("vary"), 0, kMaxVary, recipe.vary);
  // A parent at 1.5 with a child at 0.8 ends at 1.2. Leaving the option out multiplies by 1.
  recipe.pitch *= statement.option("pitch").positive(1);
  recipe.stretch *= statement.option("stretch").positive(1);
  recipe.level = between(statement.option("level"), 0, 1, recipe.level);
  recipe.drive = nonNegative(statement.option("drive"), recipe.drive);
  readPair(statement.option("echo"), recipe.echoMix, recipe.echoTime);
  // A child can switch looping on but not off: once a parent loops, so do its descendants.
  if (statement.flag("loop")) recipe.loop = true;
  statement.finish();
}

/// Reads each sound when it is first needed, so that parents come before their children wherever they stand.
class RecipeReader {
public:
  explicit RecipeReader(std::vector<Statement>& statements) {
    Entry* current = nullptr;
    for (Statement& statement : statements) {
      if (statement.keyword() == "sound") {
        const std::string name = statement.next("the sound's name").text();
        if (entries_.contains(name)) statement.fail(fmt::format("there is already a sound '{}'", name));
        // Taking the address is sound because a map's entries stay where they are when others are
        // added.
        current = &entries_[name];
        current->heading = &statement;
      } else if (current != nullptr) {
        current->layers.push_back(&statement);
      } else {
        statement.fail("expected 'sound' before the first layer");
      }
    }
  }

  std::vector<Recipe> readAll() {
    std::vector<Recipe> recipes;
    // The recipes come out sorted by name, not in the order of the statements. Each is copied,
    // because the entry's own copy may still be needed by a child.
    for (auto& [name, entry] : entries_) recipes.push_back(read(name, entry));
    return recipes;
  }

private:
  struct Entry {
    Statement* heading = nullptr;
    std::vector<Statement*> layers;
    std::optional<Recipe> recipe;
    bool begun = false;
  };

  // Builds an entry on the first call and returns the stored recipe after that, so a statement's
  // options are read once however many children a sound has. It calls itself through parentOf, as
  // deep as the chain of parents goes.
  const Recipe& read(const std::string& name, Entry& entry) {
    if (entry.recipe) return *entry.recipe;
    // An entry that has begun but has no recipe is still waiting for its parent. If a extends b
    // and b extends a, then read(a) leads to read(b) and back to a, which ends here instead of
    // recursing forever.
    if (std::exchange(entry.begun, true)) entry.heading->fail(fmt::format("'{}' extends itself", name));
    // The copy brings the parent's layers along, so the child's own come after them and none can
    // be taken away.
    Recipe recipe = parentOf(*entry.heading);
    recipe.name = name;
    readHeading(*entry.heading, recipe);
    for (Statement* layer : entry.layers) recipe.layers.push_back(readLayer(*layer));
    // Inherited layers count, so a child may consist of a heading alone.
    if (recipe.layers.empty()) entry.heading->fail("expected at least one layer");
    return entry.recipe.emplace(std::move(recipe));
  }

  // Returns a copy, so that the child's changes leave the stored parent alone. Without "from" the
  // child starts from the defaults in Recipe.
  Recipe parentOf(Statement& heading) {
    const Value from = heading.option("from");
    if (!from) return {};
    const auto parent = entries_.find(from.text());
    if (parent == entries_.end()) from.reject("the name of a sound");
    return read(parent->first, parent->second);
  }

  std::map<std::string, Entry> entries_;
};

}  // namespace

// Taking the statements by value keeps them alive and in place for the whole call, which the
// reader's pointers depend on.
std::vector<Recipe> readRecipes(std::vector<Statement> statements) {
  return RecipeReader(statements).readAll();
}

}  // namespace tussle
