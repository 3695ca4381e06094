#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/AAudioMeldungsKlient.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CAngestellter;
class CBaustelle;
class CKonflikt;

// Speaks the catchment-area warnings of the local player while a game runs: a conflict begins, a
// conflict ends, another player starts building an information office that attacks the local
// player's area. A builder of the local player who finds no way to his site says so as a message
// too. Each sound name plays again only when more than 500 ms passed since it last played;
// a request inside that time is dropped. The warnings also go out as messages that the game view
// shows as its tooltip, and command error texts reach the player the same way (erstelleMeldung).
class PAVRIN_API CAudioMeldungsGenerator : public AAudioMeldungsKlient
{
public:
  using TMeldungsVerbindung = CEreignisVerbindung1<const std::string &>;
  using TUhr = std::uint32_t (*)();

  CAudioMeldungsGenerator();
  ~CAudioMeldungsGenerator() override;
  CAudioMeldungsGenerator(const CAudioMeldungsGenerator &) = delete;
  CAudioMeldungsGenerator & operator=(const CAudioMeldungsGenerator &) = delete;

  // Fires the message event with the error text of the last checked simulation command, even empty.
  static void erstelleMeldung();
  // Fires the message event with a text of the caller's (a warning at the cursor).
  static void zeigeMeldung(const std::string & text);
  static void anmeldenAnMeldungAufToolTipAusgeben(TMeldungsVerbindung * verbindung);
  static void abmeldenVonMeldungAufToolTipAusgeben(TMeldungsVerbindung * verbindung);
  // The millisecond tick count the throttle reads; the platform's by default, null restores it.
  static void setUhr(TUhr uhr);

  static constexpr const char * mcKonfliktEntstanden = "WarnungKonfliktbereichEntstanden";
  static constexpr const char * mcKonfliktAufgeloest = "WarnungKonfliktbereichAufgeloest";
  static constexpr const char * mcKonfliktBau = "WarnungKonfliktbereichBau";
  static constexpr const char * mcBauarbeiterOhneWeg =
    "Ein Bauarbeiter findet keinen Weg zu seiner Baustelle: verbinden Sie sie mit Ihrem Wegenetz";

private:
  void wennNeuerKonflikt(CKonflikt * konflikt);
  void wennKonfliktBeendet(CKonflikt * konflikt);
  void wennAngreifendeTIInBauIst(CBaustelle & baustelle);
  void wennAngestellterAendertZustand(CAngestellter * angestellter);
  void spieleMeldung(const std::string & name);
  static CEreignis1<const std::string &> & mTextMeldungAnToolTip();
  static TUhr & uhr();

  std::map<std::string, std::uint32_t> mLetzteAbspielZeit; // tick count of each name's last play
  std::unique_ptr<CEreignisBehandler1<CAudioMeldungsGenerator, CBaustelle &>> mpBauVerbindung;
  std::unique_ptr<CEreignisBehandler1<CAudioMeldungsGenerator, CKonflikt *>> mpNeuerKonfliktVerbindung;
  std::unique_ptr<CEreignisBehandler1<CAudioMeldungsGenerator, CKonflikt *>> mpKonfliktBeendetVerbindung;
  std::unique_ptr<CEreignisBehandler1<CAudioMeldungsGenerator, CAngestellter *>> mpZustandVerbindung;
};
