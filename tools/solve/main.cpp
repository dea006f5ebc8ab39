// zelora-solve: decides whether a deal of Zelora can be won with perfect play,
// prints the shortest winning line it finds, and measures the win rate.
//
//   zelora-solve --order "ID1 ... ID40"     one deal, card ids by deal position
//   zelora-solve --deals N [--seed S] [--threads T] [--csv FILE]
//   option for both: --budget NODES (positions a search may visit before it
//   gives up and calls the deal undecided; 20,000,000 unless told)
//   zelora-solve --help                      the usage, on standard output
//
// Every winning line is replayed through the core before it is printed or
// counted; a line the core does not end on the win screen makes the exit
// status 3. An undecided deal makes it 4. A bad command line makes it 2, with
// the usage on standard error.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "batch.h"
#include "line.h"
#include "replay.h"
#include "search.h"
#include "stats.h"

using namespace zelora::solve;

namespace {

constexpr const char* kUsage =
    "usage: zelora-solve --order \"ID1 ... ID40\" [--budget NODES]\n"
    "       zelora-solve --deals N [--seed S] [--threads T] [--csv FILE] [--budget NODES]\n"
    "       zelora-solve --help\n";

// A bad command line: what is wrong, then the usage.
int usage(const std::string& why) {
  std::fprintf(stderr, "zelora-solve: %s\n%s", why.c_str(), kUsage);
  return 2;
}

// Peak resident memory of the whole process from getrusage, so in solveMany it covers every
// thread's tables at once.
double peakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A line is printed only after the core's replay ends on the win screen. Returns 4 if undecided, 3
// if the replay fails, and 0 otherwise.
int solveOne(const Order& order, std::uint64_t budget) {
  Solver solver(budget);
  const Solution s = solver.solve(order);
  std::printf("%s\n", verdictName(s.verdict));
  if (s.verdict == Verdict::Undecided) return 4;
  // A proved loss is a normal answer, so it exits 0 like a checked win.
  if (s.verdict == Verdict::NotWinnable) return 0;
  const std::vector<Action> line = clicksFor(Deal(order), s.moves);
  const ReplayResult r = replay(order, line);
  if (!r.won) {
    std::fprintf(stderr, "zelora-solve: the core does not win with the line found: %s\n", r.fault.c_str());
    return 3;
  }
  for (const Action& a : line) std::printf("%s\n", toString(a).c_str());
  return 0;
}

// One row per deal in seed order. The order column is quoted because it holds spaces. Bools print
// as 0 or 1, and seconds become whole microseconds.
void writeCsv(const std::string& file, const std::vector<DealResult>& results) {
  std::ofstream out(file);
  out << "seed,verdict,player_won,nodes,micros,clicks,stock_clicks,fewest_stock_clicks,order\n";
  for (const DealResult& d : results)
    out << d.seed << ',' << verdictName(d.verdict) << ',' << d.playerWon << ',' << d.nodes << ','
        << std::llround(d.seconds * 1e6) << ',' << d.clicks << ',' << d.stockClicks << ',' << d.fewest << ",\""
        << toString(d.order) << "\"\n";
  // Checked once after all writes: a failed open or write is reported but does not change the exit
  // status.
  if (!out) std::fprintf(stderr, "zelora-solve: could not write %s\n", file.c_str());
}

// n is never zero here, because main reaches solveMany only with a positive deal count.
void printShare(const char* what, std::uint64_t k, std::uint64_t n) {
  const auto [lo, hi] = wilson95(static_cast<double>(k), static_cast<double>(n));
  std::printf("%-22s %llu of %llu, %.2f %% (95 %% CI %.2f to %.2f %%)\n", what, static_cast<unsigned long long>(k),
              static_cast<unsigned long long>(n), 100.0 * static_cast<double>(k) / static_cast<double>(n), 100 * lo,
              100 * hi);
}

int solveMany(std::uint64_t count, std::uint64_t seed, int threads, std::uint64_t budget, const std::string& csv) {
  const auto t0 = std::chrono::steady_clock::now();
  const std::vector<DealResult> results = solveDeals(count, seed, threads, budget);
  // Wall time covers the whole batch, player and replays included. A deal's seconds time only its
  // solver call.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  std::uint64_t winnable = 0, undecided = 0, player = 0, playerNotWinnable = 0, fewest = 0, badReplays = 0;
  std::uint64_t totalNodes = 0;
  std::vector<double> times;
  std::vector<std::uint64_t> nodes;
  std::vector<int> stock;
  for (const DealResult& d : results) {
    winnable += d.verdict == Verdict::Winnable;
    undecided += d.verdict == Verdict::Undecided;
    player += d.playerWon;
    // Counts plain-player wins on deals with any verdict but Winnable, undecided included. Each
    // such deal makes the exit status 3.
    playerNotWinnable += d.playerWon && d.verdict != Verdict::Winnable;
    if (d.verdict == Verdict::Winnable) {
      fewest += d.fewest;
      // Stock clicks are collected only for winnable deals, the only ones with a line.
      stock.push_back(d.stockClicks);
      if (!d.replayWon) {
        ++badReplays;
        std::fprintf(stderr, "zelora-solve: seed %llu: the core does not win with the line found: %s\n",
                     static_cast<unsigned long long>(d.seed), d.replayFault.c_str());
      }
    }
    // Every deal's solver time counts, whatever its verdict, kept in milliseconds for the report.
    times.push_back(d.seconds * 1e3);
    nodes.push_back(d.nodes);
    totalNodes += d.nodes;
  }
  if (!csv.empty()) writeCsv(csv, results);

  std::printf("deals                  %llu, the first deals of seeds %llu to %llu, on %d threads\n",
              static_cast<unsigned long long>(count), static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(seed + count - 1), threads);
  printShare("winnable", winnable, count);
  printShare("won by the plain player", player, count);
  std::printf("%-22s %llu\n", "undecided", static_cast<unsigned long long>(undecided));
  const double maxTime = quantile(times, 1.0);
  std::printf("%-22s median %.3f ms, 99th percentile %.3f ms, max %.1f ms\n", "time per deal", quantile(times, 0.5),
              quantile(times, 0.99), maxTime);
  std::printf("%-22s median %llu, 99th percentile %llu, max %llu, total %llu\n", "positions searched",
              static_cast<unsigned long long>(quantile(nodes, 0.5)),
              static_cast<unsigned long long>(quantile(nodes, 0.99)),
              static_cast<unsigned long long>(quantile(nodes, 1.0)), static_cast<unsigned long long>(totalNodes));
  // With no winnable deal there are no lines to summarise, so this line is left out.
  if (!stock.empty())
    std::printf("%-22s median %d, max %d stock clicks; fewest possible proved on %llu of %llu\n", "winning lines",
                quantile(stock, 0.5), quantile(stock, 1.0), static_cast<unsigned long long>(fewest),
                static_cast<unsigned long long>(winnable));
  std::printf("%-22s %llu lines, %llu did not win\n", "replayed in the core", static_cast<unsigned long long>(winnable),
              static_cast<unsigned long long>(badReplays));
  std::printf("%-22s %.1f MB\n", "peak memory", peakMegabytes());
  std::printf("%-22s %.1f s (plain player and replays included)\n", "wall time", wall);
  if (playerNotWinnable)
    std::fprintf(stderr, "zelora-solve: the plain player won %llu deals found not winnable\n",
                 static_cast<unsigned long long>(playerNotWinnable));
  // A contradiction outranks an undecided deal: 3 beats 4, and 0 needs every deal decided with no
  // failure.
  if (badReplays || playerNotWinnable) return 3;
  return undecided ? 4 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string order, csv;
  std::uint64_t deals = 0, seed = 1, budget = 20'000'000;
  // hardware_concurrency may report 0, so at least one thread is used.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // Every option but --help takes a value; an unknown word is rejected before any value is read.
    if (arg != "--order" && arg != "--csv" && arg != "--deals" && arg != "--seed" && arg != "--threads" &&
        arg != "--budget")
      return usage("unknown option " + arg);
    if (i + 1 >= argc) return usage("missing value after " + arg);
    const std::string value = argv[++i];
    char* end = nullptr;
    const unsigned long long n = std::strtoull(value.c_str(), &end, 10);
    // The value counts as a number only when it is non-empty and strtoull used every character, so
    // "12x" fails. The numeric options read this check; --order and --csv ignore it.
    const bool number = !value.empty() && *end == '\0';
    if (arg == "--order") {
      order = value;
    } else if (arg == "--csv") {
      csv = value;
    } else if (!number) {
      return usage("not a number after " + arg);
    } else if (arg == "--deals") {
      deals = n;
    } else if (arg == "--seed") {
      seed = n;
    } else if (arg == "--threads") {
      // Clamped to 1..256, so --threads 0 runs on one thread.
      threads = static_cast<int>(std::max(1ULL, std::min(n, 256ULL)));
    } else {
      budget = n;
    }
  }
  // Exactly one mode: both or neither of a non-empty --order and a positive --deals is rejected,
  // so --deals 0 counts as not given.
  if (!order.empty() == (deals > 0)) return usage("give either --order or --deals");
  if (!order.empty()) {
    const auto parsed = parseOrder(order);
    if (!parsed) return usage("--order needs forty card ids 1 to 40, each once");
    return solveOne(*parsed, budget);
  }
  return solveMany(deals, seed, threads, budget, csv);
}
