/*
 * Solves the first deals of a run of consecutive seeds on a pool of threads. The threads share
 * only an atomic counter and a result vector sized up front. Each thread claims the next index,
 * fills that slot, and keeps its own Solver across the deals it takes. A deal records the plain
 * player's outcome and the solver's verdict and time. A winnable deal also gets its line as
 * clicks, replayed through the core.
 */
#include "batch.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "core_access.h"
#include "line.h"
#include "player.h"
#include "replay.h"

namespace zelora::solve {

std::vector<DealResult> solveDeals(std::uint64_t count, std::uint64_t seed, int threads, std::uint64_t budget) {
  std::vector<DealResult> results(count);
  std::atomic<std::uint64_t> nextDeal{0};
  auto work = [&] {
    Solver solver(budget);
    // fetch_add gives each index to exactly one thread, so each slot is written by one thread
    // without a lock.
    for (std::uint64_t k; (k = nextDeal.fetch_add(1)) < count;) {
      DealResult& d = results[k];
      d.seed = seed + k;
      auto held = dealtFromSeed(d.seed);
      d.order = dealOrder(held->game);
      d.playerWon = autoplay::Player(held->game).playOut();

      const auto t0 = std::chrono::steady_clock::now();
      const Solution s = solver.solve(d.order);
      d.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      d.verdict = s.verdict;
      d.nodes = s.nodes;
      if (s.verdict != Verdict::Winnable) continue;
      const std::vector<Action> line = clicksFor(Deal(d.order), s.moves);
      d.clicks = static_cast<int>(line.size());
      d.stockClicks = s.stockClicks;
      d.fewest = s.fewestStockClicks;
      const ReplayResult r = replay(d.order, line);
      d.replayWon = r.won;
      d.replayFault = r.fault;
    }
  };
  std::vector<std::thread> pool;
  // Starts threads - 1 workers and makes the caller the last one, so a value of 1 or less runs
  // every deal on the calling thread.
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  return results;
}

}  // namespace zelora::solve
