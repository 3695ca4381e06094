/*
 * Turns commands into text and back, gives them to the broker, and keeps the state that commands
 * share. Going out, schickeAb passes the command to the broker, and serialisiereBefehlNach writes
 * name, opening, parameters and closing. Coming in, baueAuf reads these parts in the same order,
 * asks the registered prototype for a new object and lets leseParameter fill it. Checks run inside
 * sammleAblehnung, which steers their reasons to one caller's record. Only the command list has a
 * lock; the counter, broker and error state have none.
 */
#include "simulation/core/ASimulationsBefehl.h"

#include "foundation/CHelfer.h"
#include "foundation/CID.h"
#include "foundation/CKritischerAbschnitt.h"
#include "foundation/CVolleGenauigkeit.h"
#include "foundation/CLog.h"
#include "foundation/LogZitat.h"
#include "simulation/core/IBefehlsVermittler.h"
#include "simulation/players/ISpieler.h"

#include <algorithm>
#include <deque>
#include <istream>
#include <locale>
#include <memory>
#include <ostream>
#include <sstream>

std::uint32_t ASimulationsBefehl::mBefehlsZaehler = 0;
IBefehlsVermittler * ASimulationsBefehl::mpBefehlsVermittler = nullptr;
int ASimulationsBefehl::msLetzterFehler = 0;
std::string ASimulationsBefehl::mFehlerMeldung;
ASimulationsBefehl::SAblehnung * ASimulationsBefehl::mspAblehnung = nullptr;

namespace
{
struct SBefehlsListe
{
  CKritischerAbschnitt mkaSimulationsBefehle;
  std::deque<ISimulationsBefehl *> mSimulationsBefehle;
};

// Built on first use, so a push works even while other class-wide objects are still being
// constructed.
SBefehlsListe & befehlsListe()
{
  static SBefehlsListe liste;
  return liste;
}

// Holds the list's critical section for one push or pop.
class CAbschnittsSperre
{
public:
  explicit CAbschnittsSperre(CKritischerAbschnitt & abschnitt) : mAbschnitt(abschnitt) { mAbschnitt.betrete(); }
  ~CAbschnittsSperre() { mAbschnitt.verlasse(); }
  CAbschnittsSperre(const CAbschnittsSperre &) = delete;
  CAbschnittsSperre & operator=(const CAbschnittsSperre &) = delete;

private:
  CKritischerAbschnitt & mAbschnitt;
};
} // namespace

// Created by the first prototype that registers, whichever library it lives in, so registration
// never depends on the order in which libraries build their class-wide objects.
ASimulationsBefehl::CRegistrierung & ASimulationsBefehl::registrierung()
{
  static CRegistrierung registrierung;
  return registrierung;
}

const ASimulationsBefehl::CRegistrierung & ASimulationsBefehl::getRegistrierung() { return registrierung(); }

ESendeRecht ASimulationsBefehl::getSendeRechtVon(const std::string & befehlsName)
{
  // The cast gives null both for an unknown name and for a registered object that is no
  // ASimulationsBefehl, so both end as mcNichtAngegeben.
  const auto * prototyp = dynamic_cast<const ASimulationsBefehl *>(registrierung().finde(befehlsName));
  return prototyp != nullptr ? prototyp->getSendeRecht() : ESendeRecht::mcNichtAngegeben;
}

// Counts up before taking the number, so the first command gets 1 and 0 stays with the prototypes.
ASimulationsBefehl::ASimulationsBefehl() : mNummer(++mBefehlsZaehler) {}

ASimulationsBefehl::ASimulationsBefehl(const CKlassenName & name) : mNummer(0)
{
  // False when the name is taken; the destructor then leaves the first holder's entry alone.
  mIstRegistriert = registrierung().registriere(name.getName(), this);
}

// mIstRegistriert is left at false on purpose: otherwise destroying a copy would search the
// registry for an entry it never had.
ASimulationsBefehl::ASimulationsBefehl(const ASimulationsBefehl & anderer)
  : ISimulationsBefehl(anderer), ASimulationsKlientIntern(anderer), ASimulationsLogger(anderer),
    mNummer(anderer.mNummer), mpHandelnderSpieler(anderer.mpHandelnderSpieler), mbAusText(anderer.mbAusText)
{
}

ASimulationsBefehl & ASimulationsBefehl::operator=(const ASimulationsBefehl & anderer)
{
  mNummer = anderer.mNummer;
  mpHandelnderSpieler = anderer.mpHandelnderSpieler;
  mbAusText = anderer.mbAusText;
  return *this;
}

ASimulationsBefehl::~ASimulationsBefehl()
{
  if (!mIstRegistriert)
    return;
  CRegistrierung & r = registrierung();
  for (const auto & [name, prototyp] : r)
    if (prototyp == this)
    {
      r.deregistriere(name);
      // Stop at once, so that the loop never steps on from the entry just removed.
      break;
    }
}

void ASimulationsBefehl::schickeAb()
{
  if (!existiertBefehlsVermittler())
  {
    CLog::fehler("Befehl " + getBefehlsName() + " verworfen: kein Befehlsvermittler eingesetzt");
    return;
  }
  getBefehlsVermittler().behandleAbschicken(*this);
}

std::string ASimulationsBefehl::getAlsString() const
{
  std::ostringstream aus;
  // The classic locale keeps numbers the same on every machine: 1234.5 never becomes 1.234,5. The
  // text readers below set the same locale.
  aus.imbue(std::locale::classic());
  serialisiereBefehlNach(aus);
  return aus.str();
}

void ASimulationsBefehl::serialisiereBefehlNach(std::ostream & aus) const
{
  // Every machine of a network game must go on from the same numbers as the sender.
  const CVolleGenauigkeit genauigkeit(aus);
  aus << getBefehlsName();
  insertPreParameterString(aus);
  serialisiereNach(aus);
  insertPostBefehlString(aus);
}

void ASimulationsBefehl::insertPreParameterString(std::ostream & aus) { aus << ' ' << mcParameterAnfang << ' '; }

void ASimulationsBefehl::insertPostBefehlString(std::ostream & aus) { aus << ' ' << mcBefehlsEnde << ' '; }

bool ASimulationsBefehl::eat(const std::string & erwartet, std::istream & ein, std::string & gelesen)
{
  // A read that fails at the end of input may leave the string untouched, so an old word must not
  // remain in it.
  gelesen.clear();
  return ein >> gelesen && gelesen == erwartet;
}

bool ASimulationsBefehl::eatPreParameterString(std::istream & ein, std::string & gelesen)
{
  return eat(mcParameterAnfang, ein, gelesen);
}

// Characters are taken one by one, not word by word, so that the parameters reach their reader
// exactly as they were written (blanks inside texts included).
bool ASimulationsBefehl::leseBisBefehlsEnde(std::istream & ein, std::string & parameter, bool mitBefehlsTexten)
{
  const std::string ende = mcBefehlsEnde;
  const std::locale ort = ein.getloc();
  parameter.clear();
  std::string wort;
  bool imBefehlsText = false;
  while (true)
  {
    const std::istream::int_type c = ein.peek();
    const bool amEnde = c == std::istream::traits_type::eof();
    if (mitBefehlsTexten && !amEnde)
    {
      // A held text never contains '>', so the first one ends it.
      if (!imBefehlsText && c == '<')
        imBefehlsText = true;
      else if (imBefehlsText && c == '>')
        imBefehlsText = false;
    }
    // The end of input also ends a word, so a closing with no blank behind it still counts.
    if (amEnde || std::isspace(static_cast<char>(c), ort))
    {
      if (wort == ende && !imBefehlsText)
      {
        parameter.resize(parameter.size() - ende.size());
        return true;
      }
      if (amEnde)
        return false;
      wort.clear();
    }
    else
      wort.push_back(static_cast<char>(c));
    parameter.push_back(static_cast<char>(ein.get()));
  }
}

// Each early return leaves the stream behind the faulty command or at its end. The caller gets the
// reason in grund and whatever name was read.
ISimulationsBefehl * ASimulationsBefehl::baueAuf(std::istream & ein, std::string & name, std::string & grund)
{
  if (!(ein >> name))
  {
    grund = "kein Befehl im Text";
    return nullptr;
  }
  if (name == mcBefehlsEnde)
  {
    grund = "Befehlsende ohne Befehl";
    return nullptr;
  }
  std::string anfang;
  const bool anfangStimmt = eatPreParameterString(ein, anfang);
  // Only a missing word fails the stream; a wrong word is remembered in anfangStimmt and refused
  // after the command has been consumed.
  if (!ein)
  {
    grund = "Text endet nach dem Befehlsnamen";
    return nullptr;
  }
  // The closing has already been consumed here, so reading on to the next one would swallow the
  // following command.
  if (anfang == mcBefehlsEnde)
  {
    grund = "Parameteranfang fehlt";
    return nullptr;
  }
  // The whole command is taken off the stream before anything else is checked, so that whatever
  // is wrong with it, the next command starts where this one ends.
  const auto * art = dynamic_cast<const ASimulationsBefehl *>(registrierung().finde(name));
  std::string parameter;
  if (!leseBisBefehlsEnde(ein, parameter, art != nullptr && art->enthaeltBefehlsTexte()))
  {
    grund = "Text endet vor dem Befehlsende";
    return nullptr;
  }
  if (!anfangStimmt)
  {
    // Without a name the opening itself is read as the name, and the first parameter word then
    // stands where the opening should be.
    grund = name == mcParameterAnfang ? "Befehlsname fehlt" : "Parameteranfang fehlt oder ist verfaelscht";
    return nullptr;
  }
  ISimulationsBefehl * prototyp = registrierung().finde(name);
  if (prototyp == nullptr)
  {
    grund = "unbekannter Befehl";
    return nullptr;
  }
  // The pointer holder deletes the half-built command on any refusal below; release hands it to
  // the caller only on success.
  std::unique_ptr<ISimulationsBefehl> befehl(prototyp->newObjekt());
  if (!befehl)
  {
    grund = "Befehl konnte nicht erzeugt werden";
    return nullptr;
  }
  // Set before the parameters are read, so serialisiereVon can already ask istAusText.
  if (auto * basis = dynamic_cast<ASimulationsBefehl *>(befehl.get()))
    basis->mbAusText = true;
  return leseParameter(*befehl, parameter, grund) ? befehl.release() : nullptr;
}

// The reader gets a stream of its own that ends where the command ends: a missing parameter
// fails there instead of taking the closing mark or the next command for its value, and words
// it leaves over are seen.
bool ASimulationsBefehl::leseParameter(ISimulationsBefehl & befehl, const std::string & parameter, std::string & grund)
{
  std::istringstream ein(parameter);
  ein.imbue(std::locale::classic());
  befehl.serialisiereVon(ein);
  // Tests fail and not eof, because reading the last value up to the end of the text is no error.
  // If the reader takes two values from '5 7 9', the 9 turns up in rest below.
  if (ein.fail())
  {
    grund = "Parameter unvollstaendig oder nicht aufloesbar";
    return false;
  }
  std::string rest;
  if (ein >> rest)
  {
    grund = "ueberzaehlige Parameter ab \"" + rest + "\"";
    return false;
  }
  return true;
}

ISimulationsBefehl * ASimulationsBefehl::newNachricht(std::istream & ein)
{
  std::string name;
  std::string grund;
  ISimulationsBefehl * befehl = baueAuf(ein, name, grund);
  if (befehl == nullptr)
    CLog::fehler("Befehl \"" + logZitat(name) + "\" verworfen: " + logZitat(grund));
  return befehl;
}

ISimulationsBefehl * ASimulationsBefehl::newNachricht(const std::string & text, ISpieler * absender)
{
  ISimulationsBefehl * befehl = newNachricht(text);
  // A refused text gives null, which the cast passes through. The sender is set only after the
  // parameters have been read, so serialisiereVon does not see it yet.
  if (auto * basis = dynamic_cast<ASimulationsBefehl *>(befehl))
    basis->mpHandelnderSpieler = absender;
  return befehl;
}

ISimulationsBefehl * ASimulationsBefehl::newNachricht(const std::string & text)
{
  std::istringstream ein(text);
  ein.imbue(std::locale::classic());
  std::string name;
  std::string grund;
  std::unique_ptr<ISimulationsBefehl> befehl(baueAuf(ein, name, grund));
  std::string rest;
  // The blank written after the closing is skipped by this read, so only a further word counts as
  // excess.
  if (befehl && ein >> rest)
  {
    // One text is one command, as a sender's getAlsString wrote it.
    grund = "Text geht hinter dem Befehlsende weiter";
    befehl.reset();
  }
  if (!befehl)
  {
    // A command text can carry a whole map: one line in the log names its first line and its size.
    const std::size_t zeilenEnde = text.find('\n');
    std::string anfang = logZitat(text.substr(0, zeilenEnde));
    if (zeilenEnde != std::string::npos)
      anfang += "... (" + std::to_string(text.size()) + " Zeichen)";
    CLog::fehler("Befehl verworfen (" + logZitat(grund) + "): \"" + anfang + "\"");
  }
  return befehl.release();
}

void ASimulationsBefehl::setBefehlsVermittler(IBefehlsVermittler * vermittler) { mpBefehlsVermittler = vermittler; }

bool ASimulationsBefehl::existiertBefehlsVermittler() { return mpBefehlsVermittler != nullptr; }

// Dereferences without a check; ask existiertBefehlsVermittler first, as schickeAb does.
IBefehlsVermittler & ASimulationsBefehl::getBefehlsVermittler() { return *mpBefehlsVermittler; }

void ASimulationsBefehl::setLetzterFehler(int fehler) { msLetzterFehler = fehler; }

int ASimulationsBefehl::getLetzterFehler() { return msLetzterFehler; }

// A later reason overwrites an earlier one. Outside a running check only the shared text changes.
void ASimulationsBefehl::setLetzterFehlerAlsString(const std::string & text)
{
  mFehlerMeldung = text;
  if (mspAblehnung != nullptr)
    mspAblehnung->grund = text;
}

bool ASimulationsBefehl::sammleAblehnung(SAblehnung * ablehnung, const std::function<bool()> & pruefung)
{
  // Put back however the check ends: a pointer left behind would outlive the caller's record.
  struct SZurueck
  {
    SAblehnung * aussen;
    ~SZurueck() { mspAblehnung = aussen; }
  } zurueck{mspAblehnung};
  // An inner check's reasons go only to its own record; afterwards the outer record is current
  // again. Null silences the record but not the shared text.
  mspAblehnung = ablehnung;
  return pruefung();
}

void ASimulationsBefehl::nenneBetroffenen(const CAngestellter * wer)
{
  if (mspAblehnung != nullptr)
    mspAblehnung->wer = wer;
}

bool ASimulationsBefehl::pruefe(const std::function<bool()> & pruefung, SAblehnung & warum)
{
  warum = SAblehnung{};
  mFehlerMeldung.clear();
  const bool ergebnis = sammleAblehnung(&warum, pruefung);
  // A passed check may have tried and refused something on the way, so the reasons gathered are
  // dropped from the record.
  if (ergebnis)
    warum = SAblehnung{};
  return ergebnis;
}

std::string & ASimulationsBefehl::getLetzterFehlerAlsString() { return mFehlerMeldung; }

namespace
{
std::string befehlsSpielerText(const ISpieler * spieler)
{
  return spieler == nullptr ? std::string("keinem Spieler") : "Spieler " + spieler->getObjektID().getText();
}
} // namespace

bool ASimulationsBefehl::darfHandelnFuer(const ISpieler * besitzer, const std::string & was) const
{
  // The null test matters: otherwise an object without owner would match a command that acts for
  // nobody.
  if (besitzer != nullptr && besitzer == mpHandelnderSpieler)
    return true;
  CLog::fehler("Befehl " + getBefehlsName() + " abgelehnt: " + was + " gehoert " + befehlsSpielerText(besitzer) +
               ", der Befehl handelt fuer " + befehlsSpielerText(mpHandelnderSpieler));
  return false;
}

bool ASimulationsBefehl::pruefeErneut(const std::function<bool()> & pruefung)
{
  // Reasons given during the repeat still reach the shared text and number, so both are saved here
  // and put back after it.
  const std::string text = mFehlerMeldung;
  const int nummer = msLetzterFehler;
  // A repeat at execution answers nobody's question.
  const bool ergebnis = sammleAblehnung(nullptr, pruefung);
  mFehlerMeldung = text;
  msLetzterFehler = nummer;
  return ergebnis;
}

bool ASimulationsBefehl::istBausteinAusTextAbgelehnt() const
{
  if (!mbAusText || CHelfer::istGlobalesFlagGesetzt("Editieren"))
    return false;
  CLog::fehler("Befehl " + getBefehlsName() +
               " abgelehnt: er kommt als Text und wird ausserhalb des Karteneditors nicht angenommen");
  return true;
}

// Do not push null: popSimulationsBefehl would return it, and its caller would take the list for
// empty.
void ASimulationsBefehl::pushSimulationsBefehl(ISimulationsBefehl * befehl)
{
  SBefehlsListe & liste = befehlsListe();
  CAbschnittsSperre sperre(liste.mkaSimulationsBefehle);
  liste.mSimulationsBefehle.push_back(befehl);
}

ISimulationsBefehl * ASimulationsBefehl::popSimulationsBefehl()
{
  SBefehlsListe & liste = befehlsListe();
  CAbschnittsSperre sperre(liste.mkaSimulationsBefehle);
  if (liste.mSimulationsBefehle.empty())
    return nullptr;
  ISimulationsBefehl * befehl = liste.mSimulationsBefehle.front();
  liste.mSimulationsBefehle.pop_front();
  return befehl;
}

void ASimulationsBefehl::zuruecksetzen()
{
  mBefehlsZaehler = 0;
  mpBefehlsVermittler = nullptr;
  msLetzterFehler = 0;
  mFehlerMeldung.clear();
  SBefehlsListe & liste = befehlsListe();
  CAbschnittsSperre sperre(liste.mkaSimulationsBefehle);
  // Drops only the pointers; deleting the commands is left to their owners.
  liste.mSimulationsBefehle.clear();
}
