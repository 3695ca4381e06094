#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/startscreens/AHauptMenueScreens.h"

#include <array>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CIPVerbindungsScreen;
class CKnopf;
class CRadioGruppe;
class CRadioSchalter;
class CTastaturEingabeFeld;
class CTextFeld;
class IGrafikObjekt;

// The sub-screen of the multiplayer menu that joins a game by the host's address: an entry field,
// the last ten addresses used (newest first, in "%ConfigDir%IPNummern.Dat") and "Beitreten". A row
// copies its address into the field; each loss of the field's focus puts its text at the head of
// the list and rewrites the file. "Beitreten" takes the focus from the field, puts the address it
// connects to at the head of the list and opens the connection screen over the whole menu.
//
// The address leaves the machine: the field takes no more than a dotted IPv4 address is long, and
// "Beitreten" connects only to a numeric IPv4 address (four decimal numbers up to 255); any other
// text is refused with a message, before anything is sent.
class PAVRIN_API CIPAdresseMenue : public AHauptMenueScreens
{
public:
  static constexpr std::size_t mcMaximaleAnzahlIPs = 10;
  static constexpr int mcMaximaleIPLaenge = 15; // "255.255.255.255"

  explicit CIPAdresseMenue(const CViewRechteck & rechteck);
  ~CIPAdresseMenue() override;

  // The address file's form: "{ ", every address followed by a blank, " }".
  static void schreibeIPs(std::ostream & aus, const std::list<std::string> & ips);
  // Reads that form up to its closing brace or the end of the input; the first non-blank character
  // is taken as the opening brace unchecked. Entries beyond the ten rows and entries longer than an
  // address are left out, with a log line.
  static std::list<std::string> leseIPs(std::istream & ein);
  // The address as the session takes it: four decimal numbers 0..255 joined by points, nothing
  // else. Empty when the text is no such address.
  static std::string normiereIPv4(const std::string & text);

  const std::list<std::string> & getIPs() const { return mIPs; }
  CTastaturEingabeFeld * getEingabeFeld() const { return mpEingabeFeld; }
  CKnopf * getKnopfBeitreten() const { return mpKnopfBeitreten; }
  CRadioGruppe * getListenGruppe() const { return mpListenGruppe; }
  CRadioSchalter * getZeile(std::size_t i) const { return i < mcMaximaleAnzahlIPs ? mpZeilen[i] : nullptr; }
  CIPVerbindungsScreen * getVerbindungsScreen() const { return mpVerbindungsScreen; }
  CTextFeld * getBeschriftung() const { return mpBeschriftung; }

private:
  // While the player types, "Beitreten" comes on as soon as the text is a numeric address.
  void verarbeiteExklusiveTastaturEingabe(CTastaturZustand * tastatur) override;

  using TBehandlerBool = CEreignisBehandler1<CIPAdresseMenue, bool>;

  void Joinen(bool an);
  void wennIPWurdeEingegeben(CTView * feld);
  void wennIPAusgewaehltWurde(bool an);
  bool istIPErlaubt();
  // Puts the address at the head of the list (once) and rewrites the file.
  void merkeIP(const std::string & ip);
  void speicherIPs();
  void ladeIPs();
  void erstelleIPListenAnzeiger();
  CRadioSchalter * erstelleZeile(const CViewRechteck & rechteck, const std::wstring & text,
                                 std::unique_ptr<TBehandlerBool> & behandler);

  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // child views
  CHintergrundGrafikDekorierer * mpEingabeBox = nullptr;
  IGrafikObjekt * mpFensterGrafik = nullptr; // owned
  IGrafikObjekt * mpEingabeBoxGrafik = nullptr; // held by its view
  CTextFeld * mpUeberschrift = nullptr; // child views
  CTextFeld * mpUnterUeberschrift = nullptr;
  CTextFeld * mpErklaerung = nullptr;
  CTextFeld * mpBeschriftung = nullptr;
  CTextFeld * mpBeispiel = nullptr;
  CTextFeld * mpListenUeberschrift = nullptr;
  CTastaturEingabeFeld * mpEingabeFeld = nullptr;
  std::unique_ptr<CEreignisBehandler1<CIPAdresseMenue, CTView *>> mpFokusVerbindung;
  CKnopf * mpKnopfBeitreten = nullptr;
  std::unique_ptr<TBehandlerBool> mpBeitretenVerbindung;
  std::list<std::string> mIPs; // newest first
  std::array<CRadioSchalter *, mcMaximaleAnzahlIPs> mpZeilen{}; // members of the list group
  CRadioSchalter * mpPlatzhalterZeile = nullptr;
  std::array<std::unique_ptr<TBehandlerBool>, mcMaximaleAnzahlIPs> mpZeilenVerbindungen;
  std::unique_ptr<TBehandlerBool> mpPlatzhalterVerbindung;
  CRadioGruppe * mpListenGruppe = nullptr;
  CIPVerbindungsScreen * mpVerbindungsScreen = nullptr; // a child view
};
