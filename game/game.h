// The game: the form-level variables, the deal, the play loop and every handler
// that the window forwards. Waits and pauses are states, driven by the handlers
// and by time passing (tick); nothing here blocks, spins or nests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "host.h"
#include "random.h"
#include "table.h"

namespace zelora {

// Value 1..10 of a card id 1..40.
std::uint8_t valcarta(const std::uint8_t& temp);

// Button numbers of the mouse events.
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kF2 = 113;

namespace testing {
struct Position;
}

class Game {
 public:
  Game(Clock& clock, Random& random, Host& host, std::string sitoAddress);

  // What the game is doing between events.
  enum class Phase { Idle, Splash, WaitFirst, WaitSecond, PairPause, WinWait, SpotPause };
  // How far the choice of a pair has come (`stato`).
  enum class Stato : std::uint8_t { Nothing = 0, First = 1, Second = 2 };

  // --- What the shell sends ----------------------------------------------
  // The window was shown, resized or minimised.
  void Form_Resize(bool minimized);
  // The first activation deals the first game; later activations do nothing.
  void activated();

  // Mouse presses and releases at table points, routed to the picture under them.
  // A click (press and release with the left button on the same picture) reaches
  // the backs, the logo and the panels.
  void press(int button, double x, double y);
  void release(int button, double x, double y);
  // A click in a panel's text box, where the shell's own text boxes take the
  // clicks on the panels.
  void panelClicked(Panel p);

  // The menu commands.
  void nuova_Click();
  void suoni_Click();
  void regole_italiano_Click();
  void english_Click();
  void about_Click();
  // A key pressed while a card has the focus: F2 deals anew at once.
  void Carta_KeyDown(int index, int keyCode);

  // Time passing: runs whatever pause has ended. The shell calls it at nextWake().
  void tick();
  // When tick() next has something to do, on the clock's scale; none while idle.
  std::optional<double> nextWake() const;

  // --- What the game holds, to read ----------------------------------------
  // The table as it stands; the shell paints it.
  const Table& table() const { return t_; }
  const std::array<std::uint8_t, 41>& mazzo() const { return mazzo_; }  // card id by deal position 1..40
  Stato stato() const { return stato_; }
  std::uint8_t cliccata() const { return cliccata_; }  // the card clicked last, 0 once the loop has seen it
  std::uint8_t prima() const { return prima_; }        // the first card of a pair
  std::uint8_t seconda() const { return seconda_; }    // the second card of a pair
  std::uint8_t prossima() const { return prossima_; }  // the stock position the next turn starts from
  std::int16_t tolte() const { return tolte_; }        // removals since the deal: a ten or a pair each
  std::int16_t premuto() const { return premuto_; }    // 0, or -1 once OK has been pressed
  // The lucky numbers of the last deal, as drawn, at 1..5.
  const std::array<std::uint8_t, 6>& numeri() const { return numeri_; }
  Phase phase() const { return phase_; }
  // OK-button presses whose 0.1-second look is still running, innermost last.
  std::size_t pressLooks() const { return looks_.size(); }
  // Deals started so far. A new one replaces the phase and drops every press
  // look, so nothing scheduled for an earlier deal is left to run.
  std::uint64_t generation() const { return generation_; }
  const std::string& address() const { return sitoAddress_; }

 private:
  friend struct testing::Position;  // lays out positions for tests

  struct Look {  // the OK button's pressed look, with the rest of the press to run
    double until;
    double x, y;
  };

  // --- The pictures' own handlers, reached through press() and release() ------
  // A new deal. Replaces everything that runs.
  void Form_Activate();
  void Form_MouseDown(int button, double x, double y);
  void Carta_MouseDown(int index, int button);
  void dorso_Click(int index);
  void TxtItaliano_Click() { hidePanel(Panel::TxtItaliano); }
  void TxtEnglish_Click() { hidePanel(Panel::TxtEnglish); }
  void Text4_Click() { hidePanel(Panel::Text4); }
  void Picture1_Click();
  void Spot_MouseDown(int button);

  // --- Procedures ------------------------------------------------------------
  // Shuffles a new deal order into `mazzo`, as every deal does.
  void Mescola();
  void mazzetto();
  void sito();
  void suona();

  // Deal steps after the splash, then the play loop.
  void dealRest();
  // Top of the play loop: the win test, then a new cycle.
  void loopTop();
  void judge();
  void winSequence();
  void afterOk();
  void afterSpot();
  // Runs continuations whose condition holds or whose time is up.
  void settle();
  // Starts a pause of `tempo` seconds in the given phase.
  void pause(Phase phase, double tempo);
  // The clock's time `tempo` seconds from now, shortened by the pause divisor.
  double after(double tempo) const;
  void enter(Phase phase) { phase_ = phase; }
  void supersede();

  void remove(int id);  // hides and parks a card, turns its tag kInStock into kRemoved
  void parkAllCards();  // parked, frame off, tag empty; shown or hidden as they were
  void parkStock();     // every stock card parked, whether laid in the waste or not
  void showSpot();      // the spot over the table for 4 seconds, then a new deal
  void hidePanels();
  void hidePanel(Panel p) { t_.panel(p).shown = false; }
  void showRules(Panel p);
  void showOkButton(bool shown);
  void restLook();
  void pressLook();
  void restOfTablePress(double x, double y);
  void finishLook();

  Clock& clock_;
  Random& random_;
  Host& host_;
  std::string sitoAddress_;
  Table t_;

  // The form-level variables.
  std::array<std::uint8_t, 41> mazzo_{};
  Stato stato_ = Stato::Nothing;
  std::uint8_t cliccata_ = 0;
  std::uint8_t prima_ = 0;
  std::uint8_t seconda_ = 0;
  std::uint8_t prossima_ = 0;
  std::int16_t tolte_ = 0;
  std::int16_t premuto_ = 0;   // 0 false, -1 true
  std::int32_t divisore_ = 0;  // pause divisor

  std::array<std::uint8_t, 6> numeri_{};
  Phase phase_ = Phase::Idle;
  double until_ = 0;
  std::vector<Look> looks_;
  std::uint64_t generation_ = 0;
  bool activatedOnce_ = false;
  Target pressed_;  // what the last press reached, for clicks
  int pressedButton_ = 0;
};

}  // namespace zelora
