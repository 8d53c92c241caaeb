// Record codec throughput beside nlohmann-json (DOM parse and dump) and simdjson (DOM parse, the
// reference for what a parser can do), on the same texts: a 1 MiB configuration table of flat
// rows with Chinese texts (raw UTF-8, one row per line, as the packaged tables are) and a 256 KiB
// nested save section as our writer stores it (every non-ASCII unit escaped).
//
// Every figure counts the bytes of the input text, so the ratios are ratios of time. The last
// benchmark, CodecRatios, prints the three side by side with the ratios.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "foundation/JsonText.h"
#include "foundation/Record.h"

namespace {

using tess::JsonText;
using tess::Record;

constexpr std::string_view kHanzi =
    "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳云腾致雨露结为霜金生丽水玉出昆冈剑号巨阙"
    "珠称夜光果珍李柰菜重芥姜海咸河淡鳞潜羽翔龙师火帝鸟官人皇始制文字乃服衣裳推位让国有虞陶唐吊民伐罪周发殷汤";

class Source {
 public:
  explicit Source(unsigned seed) : random_(seed) {}
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  std::string Chinese(int min_chars, int max_chars) {
    std::string text;
    const int count = Int(min_chars, max_chars);
    const int glyphs = static_cast<int>(kHanzi.size() / 3);
    for (int i = 0; i < count; ++i) text += kHanzi.substr(static_cast<std::size_t>(Int(0, glyphs - 1)) * 3, 3);
    return text;
  }

 private:
  std::mt19937 random_;
};

// A table as a designer writes it: one flat row per line.
std::string MakeTable(std::size_t target) {
  Source source(7);
  std::string text = "[\n";
  for (int id = 1001; text.size() < target; ++id) {
    Record row = Record::NewObject();
    row.Set("id", id);
    row.Set("name", source.Chinese(2, 5));
    row.Set("desc", source.Chinese(12, 40));
    row.Set("weight", source.Int(0, 1000));
    row.Set("count_lmt", source.Int(0, 5));
    row.Set("appear_lmt", std::to_string(source.Int(1, 9)) + "#2#" + std::to_string(source.Int(1, 80)));
    row.Set("gain_value", "1" + std::to_string(source.Int(0, 30)) + "#" + std::to_string(source.Int(-50, 500)));
    row.Set("rate", source.Int(0, 10000) / 100.0);
    row.Set("sound", "ui_click");
    row.Set("close", source.Int(0, 1) == 1);
    if (id > 1001) text += ",\n";
    text += nlohmann::json::parse(JsonText::Write(row).value()).dump();
  }
  text += "\n]\n";
  return text;
}

// A family section: members by ident, each with names, properties, traits and a few notes.
std::string MakeSave(std::size_t target) {
  Source source(11);
  Record section = Record::NewObject();
  Record members = Record::NewObject();
  section.Set("ident", 1);
  section.Set("force", 3);
  section.Set("members", members);
  Record notes = Record::NewArray();
  section.Set("notes", notes);
  for (int ident = 1; JsonText::Write(section).value().size() < target; ++ident) {
    Record member = Record::NewObject();
    member.Set("ident", ident);
    member.Set("first_name", source.Chinese(1, 1));
    member.Set("last_name", source.Chinese(1, 2));
    member.Set("sex", source.Int(0, 1));
    member.Set("born", source.Int(-200, 40));
    member.Set("death", -1);
    Record props = Record::NewObject();
    for (int p = 1; p <= 12; ++p) props.Set(std::to_string(p), std::to_string(source.Int(0, 9999)));
    member.Set("props", props);
    Record traits = Record::NewArray();
    for (int t = 0; t < 4; ++t) traits.Add(source.Int(1, 60) * 10000 + source.Int(1, 99));
    member.Set("traits", traits);
    Record relations = Record::NewObject();
    relations.Set("father", ident > 1 ? ident - 1 : 0);
    relations.Set("spouses", Record::NewArray());
    member.Set("relations", relations);
    members.Set(std::to_string(ident), member);
    for (int n = 0; n < 2; ++n) notes.Add(source.Chinese(8, 24));
    // The size check writes the whole section; grow in steps so building stays quick.
    for (int more = 0; more < 20; ++more, ++ident) {
      Record copy = member.Clone();
      copy.Set("ident", ident + 1);
      copy.Set("first_name", source.Chinese(1, 1));
      members.Set(std::to_string(ident + 1), copy);
      notes.Add(source.Chinese(8, 24));
    }
  }
  return JsonText::Write(section).value();
}

const std::string& Input(int which) {
  static const std::string table = MakeTable(1 << 20);
  static const std::string save = MakeSave(256 << 10);
  return which == 0 ? table : save;
}

const char* InputName(int which) { return which == 0 ? "table" : "save"; }

// MB/s by codec, operation and input, filled as the benchmarks run.
std::map<std::string, double>& Results() {
  static std::map<std::string, double> results;
  return results;
}

template <typename Body>
void Measure(benchmark::State& state, const std::string& key, std::size_t bytes, Body&& body) {
  const auto start = std::chrono::steady_clock::now();
  std::int64_t rounds = 0;
  for (auto _ : state) {
    body();
    ++rounds;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.SetLabel(InputName(static_cast<int>(state.range(0))));
  if (seconds > 0 && rounds > 0) Results()[key] = static_cast<double>(bytes) * static_cast<double>(rounds) / seconds / 1e6;
}

std::string Key(const char* codec, const char* op, const benchmark::State& state) {
  return std::string(codec) + "/" + op + "/" + InputName(static_cast<int>(state.range(0)));
}

void BM_RecordRead(benchmark::State& state) {
  const std::string& text = Input(static_cast<int>(state.range(0)));
  Measure(state, Key("record", "read", state), text.size(), [&] {
    auto value = JsonText::Parse(text);
    benchmark::DoNotOptimize(value);
  });
}

void BM_NlohmannRead(benchmark::State& state) {
  const std::string& text = Input(static_cast<int>(state.range(0)));
  Measure(state, Key("nlohmann", "read", state), text.size(), [&] {
    auto value = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(value);
  });
}

void BM_SimdjsonRead(benchmark::State& state) {
  const std::string& text = Input(static_cast<int>(state.range(0)));
  const simdjson::padded_string padded(text);
  simdjson::dom::parser parser;
  Measure(state, Key("simdjson", "read", state), text.size(), [&] {
    auto value = parser.parse(padded);
    benchmark::DoNotOptimize(value);
  });
}

void BM_RecordWrite(benchmark::State& state) {
  const std::string& text = Input(static_cast<int>(state.range(0)));
  const Record value = JsonText::Parse(text).value();
  std::string out;
  Measure(state, Key("record", "write", state), text.size(), [&] {
    out.clear();
    JsonText::Write(value, out);
    benchmark::DoNotOptimize(out.data());
  });
}

// Dumped with every non-ASCII character escaped, the same text form the record writer produces.
void BM_NlohmannWrite(benchmark::State& state) {
  const std::string& text = Input(static_cast<int>(state.range(0)));
  const nlohmann::json value = nlohmann::json::parse(text);
  Measure(state, Key("nlohmann", "write", state), text.size(), [&] {
    std::string out = value.dump(-1, ' ', true);
    benchmark::DoNotOptimize(out.data());
  });
}

void BM_CodecRatios(benchmark::State& state) {
  for (auto _ : state) {
  }
  std::printf("\n%-6s %-5s %12s %12s %12s %10s %10s\n", "input", "op", "record MB/s", "nlohmann", "simdjson",
              "x nlohmann", "simd / rec");
  for (const char* input : {"table", "save"}) {
    for (const char* op : {"read", "write"}) {
      const auto get = [&](const char* codec) {
        const auto it = Results().find(std::string(codec) + "/" + op + "/" + input);
        return it != Results().end() ? it->second : 0.0;
      };
      const double ours = get("record");
      const double theirs = get("nlohmann");
      const double simd = get("simdjson");
      std::printf("%-6s %-5s %12.1f %12.1f %12.1f %10.2f %10.2f\n", input, op, ours, theirs, simd,
                  theirs > 0 ? ours / theirs : 0.0, ours > 0 && simd > 0 ? simd / ours : 0.0);
      const std::string name = std::string(input) + "_" + op;
      state.counters[name + "_vs_nlohmann"] = theirs > 0 ? ours / theirs : 0.0;
      if (simd > 0) state.counters[name + "_simd_over_ours"] = ours > 0 ? simd / ours : 0.0;
    }
  }
  std::printf("\n");
}

BENCHMARK(BM_RecordRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NlohmannRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimdjsonRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NlohmannWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CodecRatios)->Iterations(1);

}  // namespace
