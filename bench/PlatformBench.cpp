// What the platform layer costs a frame and a request: the cipher and digest of the result
// upload and ranking reply, and the HTTP poll the main loop runs every frame.

#include "foundation/SecretTool.h"
#include "platform/HttpClient.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* kKey = "TessarineResultKey2026ZenlamGame";

std::string ScoresJson() {
  return "{\"1\":\"1250\", \"2\":\"380\", \"3\":\"95\", \"4\":\"20\", \"5\":\"44\", \"6\":\"12\", "
         "\"7\":\"8\", \"8\":\"30\"}";
}

void BM_EncryptScores(benchmark::State& state) {
  const std::string scores = ScoresJson();
  for (auto _ : state) benchmark::DoNotOptimize(tess::SecretTool::RijndaelEncrypt(scores, kKey));
}
BENCHMARK(BM_EncryptScores);

// A ranking reply deciphers one scores field per row: 100 rows per tab.
void BM_DecryptRankingRows(benchmark::State& state) {
  const std::string cipher = tess::SecretTool::RijndaelEncrypt(ScoresJson(), kKey);
  for (auto _ : state) {
    for (int row = 0; row < 100; ++row) {
      benchmark::DoNotOptimize(tess::SecretTool::RijndaelDecrypt(cipher, kKey));
    }
  }
}
BENCHMARK(BM_DecryptRankingRows);

void BM_CipherThroughput(benchmark::State& state) {
  const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    const std::string cipher = tess::SecretTool::RijndaelEncrypt(text, kKey);
    benchmark::DoNotOptimize(tess::SecretTool::RijndaelDecrypt(cipher, kKey));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CipherThroughput)->Arg(64 << 10);

void BM_Md5Token(benchmark::State& state) {
  const std::string query = "3=nrob&1=di_talp";
  for (auto _ : state) benchmark::DoNotOptimize(tess::SecretTool::Md5Encrypt(query));
}
BENCHMARK(BM_Md5Token);

// The main loop polls every frame, nearly always with nothing in flight.
void BM_HttpPollIdle(benchmark::State& state) {
  platform::HttpClient::ResetInstance();
  for (auto _ : state) platform::HttpClient::Instance().Poll();
}
BENCHMARK(BM_HttpPollIdle);

}  // namespace
