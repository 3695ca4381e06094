/*
 * Turns simulation events into sounds and tooltip messages for the local player. The constructor
 * registers four handlers; those for conflicts and employees drop what does not concern the local
 * player. What remains goes to the throttled spieleMeldung, to the message event, or to both. The
 * message event and the clock are static and shared, so texts can be sent and listeners registered
 * while no generator exists.
 */
#include "gui/framework/audio/CAudioMeldungsGenerator.h"

#include "foundation/CLog.h"
#include "platform/windows/Zeitgeber.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"
#include "sound/CTonEngine.h"

CAudioMeldungsGenerator::CAudioMeldungsGenerator()
{
  // The events receive raw pointers to handler objects that this object owns, so each handler must
  // stay alive until the destructor has deregistered it.
  mpBauVerbindung = std::make_unique<CEreignisBehandler1<CAudioMeldungsGenerator, CBaustelle &>>(
    this, &CAudioMeldungsGenerator::wennAngreifendeTIInBauIst);
  CSimulationsBefehlBauarbeiterBautHaus::anmeldenAnEreignisAngreifendeTIIstInBau(mpBauVerbindung.get());
  mpNeuerKonfliktVerbindung = std::make_unique<CEreignisBehandler1<CAudioMeldungsGenerator, CKonflikt *>>(
    this, &CAudioMeldungsGenerator::wennNeuerKonflikt);
  CKonflikt::anmeldenAnEreignisNeuerKonflikt(mpNeuerKonfliktVerbindung.get());
  mpKonfliktBeendetVerbindung = std::make_unique<CEreignisBehandler1<CAudioMeldungsGenerator, CKonflikt *>>(
    this, &CAudioMeldungsGenerator::wennKonfliktBeendet);
  CKonflikt::anmeldenAnEreignisKonfliktBeendet(mpKonfliktBeendetVerbindung.get());
  mpZustandVerbindung = std::make_unique<CEreignisBehandler1<CAudioMeldungsGenerator, CAngestellter *>>(
    this, &CAudioMeldungsGenerator::wennAngestellterAendertZustand);
  CAngestellter::anmeldenAnAenderungZustand(mpZustandVerbindung.get());
  setAudioMeldungsGenerator(this);
}

CAudioMeldungsGenerator::~CAudioMeldungsGenerator()
{
  // Deregistering comes before the members are destroyed; otherwise the events would keep pointers
  // to freed handlers.
  CAngestellter::abmeldenVonAenderungZustand(mpZustandVerbindung.get());
  CKonflikt::abmeldenVonEreignisKonfliktBeendet(mpKonfliktBeendetVerbindung.get());
  CKonflikt::abmeldenVonEreignisNeuerKonflikt(mpNeuerKonfliktVerbindung.get());
  CSimulationsBefehlBauarbeiterBautHaus::abmeldenVonEreignisAngreifendeTIIstInBau(mpBauVerbindung.get());
  // If another generator has taken the place since, it stays registered.
  if (mpAudioMeldungsGenerator == this)
    setAudioMeldungsGenerator(nullptr);
}

CEreignis1<const std::string &> & CAudioMeldungsGenerator::mTextMeldungAnToolTip()
{
  // Created on the first call, so a listener can register at any time, even during static
  // initialization.
  static CEreignis1<const std::string &> ereignis;
  return ereignis;
}

CAudioMeldungsGenerator::TUhr & CAudioMeldungsGenerator::uhr()
{
  static TUhr aktuelle = &GetTickCount;
  return aktuelle;
}

void CAudioMeldungsGenerator::setUhr(TUhr neue) { uhr() = neue != nullptr ? neue : &GetTickCount; }

void CAudioMeldungsGenerator::erstelleMeldung() { zeigeMeldung(ASimulationsBefehl::getLetzterFehlerAlsString()); }

void CAudioMeldungsGenerator::zeigeMeldung(const std::string & text)
{
  const std::string kopie = text; // a listener may change the text it was handed
  mTextMeldungAnToolTip().feuern(kopie);
}

void CAudioMeldungsGenerator::anmeldenAnMeldungAufToolTipAusgeben(TMeldungsVerbindung * verbindung)
{
  mTextMeldungAnToolTip().anmelden(verbindung);
}

void CAudioMeldungsGenerator::abmeldenVonMeldungAufToolTipAusgeben(TMeldungsVerbindung * verbindung)
{
  mTextMeldungAnToolTip().abmelden(verbindung);
}

void CAudioMeldungsGenerator::wennNeuerKonflikt(CKonflikt * konflikt)
{
  if (konflikt == nullptr || !konflikt->istLokalerSpielerBeteiligt())
    return;
  const std::string text = mcKonfliktEntstanden;
  spieleMeldung(text);
  // Outside the throttle: a second conflict 100 ms after the first makes no sound but still sends
  // its message.
  mTextMeldungAnToolTip().feuern(text);
}

void CAudioMeldungsGenerator::wennKonfliktBeendet(CKonflikt * konflikt)
{
  if (konflikt == nullptr || !konflikt->istLokalerSpielerBeteiligt())
    return;
  const std::string text = mcKonfliktAufgeloest;
  spieleMeldung(text);
  mTextMeldungAnToolTip().feuern(text);
}

void CAudioMeldungsGenerator::wennAngestellterAendertZustand(CAngestellter * angestellter)
{
  // The cast gives null for a null pointer and for any employee who is not a builder, so one test
  // covers both.
  auto * bauarbeiter = dynamic_cast<CBauarbeiter *>(angestellter);
  if (bauarbeiter == nullptr || !bauarbeiter->findetKeinenWegZurBaustelle())
    return;
  const ISpieler * arbeitgeber = bauarbeiter->getArbeitgeberConst();
  if (arbeitgeber == nullptr || !arbeitgeber->istLokalerSpieler())
    return;
  mTextMeldungAnToolTip().feuern(mcBauarbeiterOhneWeg);
}

void CAudioMeldungsGenerator::wennAngreifendeTIInBauIst(CBaustelle &) { spieleMeldung(mcKonfliktBau); }

void CAudioMeldungsGenerator::spieleMeldung(const std::string & name)
{
  // An unknown name is entered with the time 0; the reference lets the last line update the same
  // entry.
  std::uint32_t & zuletzt = mLetzteAbspielZeit[name];
  // The comparison is strict: after a play at 10000 a request at 10500 is dropped and one at 10600
  // plays.
  if (!(zuletzt + 500u < uhr()()))
    return;
  // Without a registered sound engine (a program without audio start) the warning stays silent.
  if (CTonEngine::Sound() == nullptr)
    return;
  CTonEngine::Sound()->playSound(name);
  // Noted only after a play, so requests that were dropped or met no engine do not lengthen the
  // wait.
  zuletzt = uhr()();
}
