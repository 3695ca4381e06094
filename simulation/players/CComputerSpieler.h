#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/KComputerSpieler.h"
#include "simulation/players/ASpieler.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

class AComputerSpielerLogik;
class CAngestellter;
class CEreignisVerbindung0;
class CSpielerID;
class CSzenarioBeschreibung;
template <class A>
class CEreignisVerbindung1;

// The computer opponent: a player that hires, dismisses and employs its staff on its own, with the
// same commands a human player's orders become. Every 23 simulation steps it hands each of its
// employees whose pause has run out to the strategy of the employee's kind (or dismisses it when it
// has more of that kind than allowed), then hires at most one employee by the week rules.
//
// Text form: "ComputerSpieler (" the player body, the pauses, the minima and the maxima per kind
// (each "[ kind -> value ... ]"), the total maximum, " )". The strategies and the pending decisions
// are not saved: a restored computer player starts them afresh.
class NORVELT_API CComputerSpieler : public ASpieler, public ASimulationsTaktKlient, public KComputerSpieler
{
public:
  // Reads its text after the kind word; the name comes from the text.
  explicit CComputerSpieler(std::istream & ein);
  CComputerSpieler(const CComputerSpieler &) = delete;
  CComputerSpieler & operator=(const CComputerSpieler &) = delete;
  // Leaves the list of computer players too, so no dangling entry stays behind when the list of all
  // players deletes it.
  ~CComputerSpieler() override;

  static CComputerSpieler * erstelleEinen();
  static CComputerSpieler * erstelleEinenMitID(const CSpielerID & id);
  static void loescheEinen();
  static void loescheAlle();
  static int getAnzahl() { return static_cast<int>(liste().size()); }
  static std::list<CComputerSpieler *> getComputerSpielerListe() { return liste(); }
  // The scenario's staff limits for the newest computer player; -1 stands for a limit not set.
  static void setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(const CSzenarioBeschreibung & szenario);

  // Takes the clock phase of its seat again: the machines of a network game create their computer
  // players at different places in their lists, and must all decide on the same steps.
  void verbindeTaktNachSitz();
  // A computer player read from a save, once the game's calendar is read: decides in the steps of
  // its seat counted from the start of the game, as it did before the save.
  void richteTaktNachLadenAus();
  // Once the whole save is read: the pending decisions, the builders' plan and the entertainers'
  // search order are those of the save again.
  void setzeGeladeneEntscheidungen();

  void speichern(std::ostream & aus) const override;
  void laden(std::istream & ein) override;
  bool istComputerSpieler() const override { return true; }

  // The maximum follows a higher minimum, the minimum a lower maximum.
  void setAngestelltenMinimalZahl(const std::string & art, int anzahl);
  void setAngestelltenMaximalZahl(const std::string & art, int anzahl);
  // Caps every kind's maximum, and its minimum with it: a minimum above its maximum would hire and
  // dismiss the same employee without end.
  void setMaximaleAnzahlAngestellteInsgesamt(int anzahl);
  int getAngestelltenMinimalZahl(const std::string & art) const { return wert(mAngestelltenMinimalZahl, art); }
  int getAngestelltenMaximalZahl(const std::string & art) const { return wert(mAngestelltenMaximalZahl, art); }
  int getMaximaleAnzahlAngestellteInsgesamt() const { return mMaximaleAnzahlAngestellteInsgesamt; }
  std::uint32_t getPausenZeit(const std::string & art) const;

  // The step from which the employee's next decision is due; 0 when none is pending.
  std::uint32_t getAnstehendeEntscheidung(const CAngestellter & angestellter) const;
  // Due one pause of its kind (times the factor) from now.
  void setzePause(CAngestellter & angestellter, int vielfaches);

  // The work of one clock tick: the due employees first, then at most one hire.
  void entscheideDichRegelmaessig();

  // The kind name by the employee's class ("Bauarbeiter", "Animateur", "Berater", "Spion").
  static std::string getArtName(CAngestellter & angestellter);

private:
  CComputerSpieler();
  // Clock and staff events; the clock phase spreads new computer players over the period.
  void verbinde(std::uint32_t taktPhase);
  void wennTakt();
  void entscheideDichFuerWartendeAngestellte();
  void entscheideDichFuerEinstellungen();
  void entscheideDichFuerWartendenAngestellten(CAngestellter & angestellter);
  void wennAngestellterAnfaengtZuWarten(CAngestellter * angestellter);
  void wennAngestellterArbeitgeberWechselt(CAngestellter * angestellter, ISpieler * neu);
  bool sollEingestelltWerden(const std::string & art, std::uint32_t woche) const;
  // Kinds missing from a read text take the defaults of a new computer player.
  void ergaenzeFehlendeWerte();
  AComputerSpielerLogik * getLogik(const std::string & art) const;

  template <class TWert>
  static TWert wert(const std::map<std::string, TWert> & tabelle, const std::string & art)
  {
    const auto eintrag = tabelle.find(art);
    return eintrag == tabelle.end() ? TWert() : eintrag->second;
  }

  static std::list<CComputerSpieler *> & liste();

  std::unique_ptr<AComputerSpielerLogik> mpLogikBauarbeiter;
  std::unique_ptr<AComputerSpielerLogik> mpLogikAnimateur;
  std::unique_ptr<AComputerSpielerLogik> mpLogikBerater;
  std::unique_ptr<AComputerSpielerLogik> mpLogikSpion;
  std::unique_ptr<CEreignisVerbindung0> mpTaktBehandler;
  std::unique_ptr<CEreignisVerbindung1<CAngestellter *>> mpWartenBehandler;
  std::unique_ptr<CEreignisVerbindung2<CAngestellter *, ISpieler *>> mpArbeitgeberBehandler;
  bool mbAmTakt = false;
  // By the employee's identity text, so a recycled address never inherits an entry.
  std::map<std::string, std::uint32_t> mAnstehendeEntscheidungen;
  // The decisions as the save held them: loading the staff afterwards announces every waiting
  // employee anew, which would put each decision a whole pause later.
  std::optional<std::map<std::string, std::uint32_t>> mGeladeneEntscheidungen;
  // Where the builders' plan stood and the order the entertainers search in, as the save held
  // them; the logics are made after the save's text is read.
  struct SGeladeneLogik
  {
    int phase = 0;
    int fehlschlaege = 0;
    std::list<CKoordinate> suchFelder;
  };
  std::optional<SGeladeneLogik> mGeladeneLogik;
  // "Logik <phase> <failures> { <field> ... }" into mGeladeneLogik; false (stream failed) otherwise.
  bool leseLogik(std::istream & ein);
  std::map<std::string, std::uint32_t> mPausenZeiten;
  std::map<std::string, int> mAngestelltenMinimalZahl;
  std::map<std::string, int> mAngestelltenMaximalZahl;
  int mMaximaleAnzahlAngestellteInsgesamt = 6;
};
