/*
 * Lets the player type or pick a host's IPv4 address and opens the connection screen for it. The
 * constructor reads the remembered addresses from disk, builds a row for each and puts the newest
 * into the entry field. Typing, choosing a row and leaving the field work on the field, the join
 * button and the list; Joinen alone turns the text into an address to connect to. The controls
 * hold bare pointers to event handlers owned by this menu, so the destructor signs them off before
 * the members go.
 */
#include "gui/lobby/CIPAdresseMenue.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "foundation/CWText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CIPEingabe.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "network/CDPAddress.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace
{
const char * const mcIPDatei = "%ConfigDir%IPNummern.Dat";
}

CIPAdresseMenue::CIPAdresseMenue(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck)
{
  erstelleGrafikObjekt(&mpFensterGrafik, "%Startmenue%allgemein/fenster_einfach.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Hintergrund_Kampagne", mpFensterGrafik, nullptr);

  // ziel is the address of the member that receives the new field, so one loop can make the
  // captions and fill their members.
  struct STextFeld
  {
    CTextFeld ** ziel;
    const char * schluessel;
    const char * text;
    unsigned long format;
    std::uint32_t farbe;
    int zeilen;
  };
  const STextFeld felder[] = {
    {&mpUeberschrift, "HM_Text_Kampagen", "Mehrspieler", 1, 0xFFFFFFFFu, 1},
    {&mpUnterUeberschrift, "HM_Text_KapitelName", "Ueber IP-Adresse verbinden", 1, 0xFF000000u, 1},
    {&mpErklaerung, "HM_Text_IPAdressEingabeErklaerung", "IP_Adressen_Anleitung", 0x10, 0xFF000000u,
     mcAnzahlZeilenIPAdressEingabeErklaerung},
    {&mpBeschriftung, "HM_Text_IPAdressEingabeBeschriftung", "IP-Adresse hier eingeben", 0, 0xFF000000u, 1},
    {&mpBeispiel, "HM_Text_IPAdressEingabeBeschriftungBeispiel", "z.B. 192.168.0.10", 0, 0xFF000000u, 1},
    {&mpListenUeberschrift, "HM_Text_IPAdressEingabeZuletztVerwendete", "Zuletzt verwendete IP-Adressen", 0,
     0xFF000000u, 1},
  };
  for (const STextFeld & f : felder)
    erstelleTextAnzeigeObjekt(f.ziel, f.schluessel, CUText(f.text).getText(), f.format, f.farbe, f.zeilen);

  erstelleGrafikObjekt(&mpEingabeBoxGrafik, "%Startmenue%multiplayer/ipeingabe_hintergrund.png");
  erstelleGrafikAnzeigeObjekt(&mpEingabeBox, "HM_Text_IPAdressEingabe", mpEingabeBoxGrafik, nullptr);

  CRechteck feld = ProzentToPixel(getRechteck("HM_Text_IPAdressEingabe"), getBreite(), getHoehe());
  // Letters are let in too, so a text such as "localhost" can be typed; Joinen refuses it, because
  // normiereIPv4 returns an empty string for it.
  mpEingabeFeld = new CTastaturEingabeFeld(feld, 0xFFFFFFFFu, 0,
                                           CTastaturEingabeFeld::mcKleinbuchstaben |
                                             CTastaturEingabeFeld::mcGrossbuchstaben | CTastaturEingabeFeld::mcZiffern |
                                             CTastaturEingabeFeld::mcPunktUndLeerzeichen);
  mpEingabeFeld->setMaximaleLaenge(mcMaximaleIPLaenge);
  fuegeZu(mpEingabeFeld);
  mpFokusVerbindung =
    std::make_unique<CEreignisBehandler1<CIPAdresseMenue, CTView *>>(this, &CIPAdresseMenue::wennIPWurdeEingegeben);
  mpEingabeFeld->AnmeldenAnFocusGehtVerloren(mpFokusVerbindung.get());

  mpBeitretenVerbindung = std::make_unique<TBehandlerBool>(this, &CIPAdresseMenue::Joinen);
  mpKnopfBeitreten = erstelleBeschriftetenKnopf(platziere("HM_Kampagne_SzenarioStarten"), mcOrangerKnopf,
                                                mcTC_NichtBelegt, mpBeitretenVerbindung.get(), "Beitreten",
                                                mcKnopfSchrift);

  // Loading comes before the rows, which are built from mIPs only here; an address remembered
  // later changes the list and the file, not the rows on show.
  ladeIPs();
  erstelleIPListenAnzeiger();
  CLog::info("IP-Adresse: Eingabe offen, " + std::to_string(mIPs.size()) + " Adressen gemerkt");
  if (!mIPs.empty())
    mpEingabeFeld->setText(CWText(mIPs.front()).getText());
  else
    mpKnopfBeitreten->setAusgegraut(true);
}

CIPAdresseMenue::~CIPAdresseMenue()
{
  // The connection screen is the newest child and may refer to nothing here: it goes with the rest.
  if (mpPlatzhalterZeile != nullptr)
  {
    // Each row is signed off from its handler before it leaves the group, so a change of state
    // during the removal cannot call back into a menu being destroyed.
    mpPlatzhalterZeile->getEreignisAenderungSchaltZustand().abmelden(mpPlatzhalterVerbindung.get());
    mpListenGruppe->entferneRadioSchalter(mpPlatzhalterZeile);
    mpPlatzhalterZeile = nullptr;
  }
  for (std::size_t i = 0; i < mcMaximaleAnzahlIPs; ++i)
    if (mpZeilen[i] != nullptr)
    {
      mpZeilen[i]->getEreignisAenderungSchaltZustand().abmelden(mpZeilenVerbindungen[i].get());
      mpListenGruppe->entferneRadioSchalter(mpZeilen[i]);
      mpZeilen[i] = nullptr;
    }
  mpEingabeFeld->AbmeldenVonFocusGehtVerloren(mpFokusVerbindung.get());
  // The view lets go of the window graphic first; only then does the graphic, which this menu
  // owns, go back to the engine.
  mpHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpHintergrund);
  mpHintergrund = nullptr;
  if (mpFensterGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpFensterGrafik);
  mpKnopfBeitreten->getEreignisAenderungSchaltZustand().abmelden(mpBeitretenVerbindung.get());
  mIPs.clear();
}

void CIPAdresseMenue::schreibeIPs(std::ostream & aus, const std::list<std::string> & ips)
{
  aus << "{ ";
  for (const std::string & ip : ips)
    aus << ip << ' ';
  aus << " }";
}

std::list<std::string> CIPAdresseMenue::leseIPs(std::istream & ein)
{
  std::list<std::string> ips;
  char zeichen = 0;
  if (!(ein >> zeichen))
    return ips;
  std::size_t verworfen = 0;
  // Reading a character skips blanks, so it lands on the closing brace or on the start of an
  // entry, which is put back so that the entry is read whole. The brace is noticed only there, so
  // it needs a blank before it.
  while (ein >> zeichen && zeichen != '}')
  {
    ein.putback(zeichen);
    std::string ip;
    if (!(ein >> ip))
      break;
    // Entries left out are still read, so the loop reaches the brace and the log counts them all.
    if (ip.size() > static_cast<std::size_t>(mcMaximaleIPLaenge) || ips.size() >= mcMaximaleAnzahlIPs)
    {
      ++verworfen;
      continue;
    }
    ips.push_back(ip);
  }
  if (verworfen > 0)
    CLog::warnung("IP-Adressen: " + std::to_string(verworfen) +
                  " Eintraege zu lang oder ueber die zehn Zeilen hinaus, uebergangen");
  return ips;
}

std::string CIPAdresseMenue::normiereIPv4(const std::string & text)
{
  std::string ergebnis;
  int teile = 0;
  std::size_t i = 0;
  while (teile < 4)
  {
    int wert = 0;
    std::size_t ziffern = 0;
    // Stopping after four digits keeps wert at 9999 or less, so it cannot overflow however long
    // the text is, and still lets the test below refuse "0255" for its length.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && ziffern < 4)
    {
      wert = wert * 10 + (text[i] - '0');
      ++ziffern;
      ++i;
    }
    if (ziffern == 0 || ziffern > 3 || wert > 255)
      return {};
    ergebnis += (teile > 0 ? "." : "") + std::to_string(wert);
    ++teile;
    if (teile < 4)
    {
      if (i >= text.size() || text[i] != '.')
        return {};
      ++i;
    }
  }
  // Anything after the fourth number spoils the address: "1.2.3.4." ends with i at 7 of 8
  // characters and is refused.
  return i == text.size() ? ergebnis : std::string();
}

// The caller passes the slot that will own the handler; it must live until the row is signed off,
// since the row gets only a bare pointer.
CRadioSchalter * CIPAdresseMenue::erstelleZeile(const CViewRechteck & rechteck, const std::wstring & text,
                                                std::unique_ptr<TBehandlerBool> & behandler)
{
  const std::string ordner = "%Startmenue%spielladen/";
  auto * zeile = new CRadioSchalter(mpListenGruppe, rechteck, ordner + "Fileboxzeile.png",
                                    ordner + "Fileboxzeile_an.png", mcTC_NichtBelegt, false);
  behandler = std::make_unique<TBehandlerBool>(this, &CIPAdresseMenue::wennIPAusgewaehltWurde);
  zeile->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
  CRechteck feld = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), zeile->getBreite(), zeile->getHoehe());
  zeile->fuegeTexteFeldZu(feld, text);
  mpListenGruppe->fuegeRadioSchalterZu(zeile);
  return zeile;
}

void CIPAdresseMenue::erstelleIPListenAnzeiger()
{
  mpZeilen.fill(nullptr);
  for (auto & behandler : mpZeilenVerbindungen)
    behandler.reset();
  mpListenGruppe = new CRadioGruppe(platziere("HM_IPNummern_ListBox"), "%Startmenue%multiplayer/textbox_404_271.png",
                                    true);
  // The placeholder has neither size nor text and is kept outside mpZeilen, so that index i there
  // stays the i-th address.
  mpPlatzhalterZeile = erstelleZeile(CViewRechteck(CRechteck(0, 0, 0, 0)), L"", mpPlatzhalterVerbindung);
  // Whole-number division: a group 271 pixels high gives rows of 27, the fourth starting at 81,
  // with one pixel left over. Below ten pixels h is 0, and the text size is then held at 1.
  const int h = mpListenGruppe->getHoehe() / static_cast<int>(mcMaximaleAnzahlIPs);
  std::size_t i = 0;
  for (const std::string & ip : mIPs)
  {
    if (i >= mcMaximaleAnzahlIPs)
      break;
    CRadioSchalter * zeile =
      erstelleZeile(CViewRechteck(CRechteck(0, static_cast<int>(i) * h, mpListenGruppe->getBreite(), h)),
                    CWText(ip).getText(), mpZeilenVerbindungen[i]);
    CTextFeld * text = zeile->getTextFeldZumAendern();
    text->setPositionYOhneNachricht(0);
    text->setTextFarbe(0xFFFFFFFFu);
    text->setHoehe(h);
    // The text field was made at a tenth of the row, and its text size with it.
    text->setTextGroesse(static_cast<std::uint32_t>(std::max(h, 1)));
    mpZeilen[i] = zeile;
    ++i;
  }
  fuegeZu(mpListenGruppe);
}

// Serves all the rows: the chosen one is asked from the group, so the handler need not know which
// row called it. Being switched off is ignored, as the row switched on supplies the text.
void CIPAdresseMenue::wennIPAusgewaehltWurde(bool an)
{
  if (!an)
    return;
  CRadioSchalter * zeile = mpListenGruppe->getAktiviertenSchalter();
  if (zeile != nullptr && zeile->getTextFeldZumAendern() != nullptr)
    mpEingabeFeld->setText(zeile->getTextFeldZumAendern()->getText());
}

// Only ever enables the button: a text that stops being an address does not grey it again, which
// is why Joinen tests the text itself.
void CIPAdresseMenue::verarbeiteExklusiveTastaturEingabe(CTastaturZustand *)
{
  if (mpEingabeFeld->hatDenFokus() && mpKnopfBeitreten->istAusgegraut() &&
      CIPEingabe::istNumerischeIPv4Adresse(CHelfer::wstring2string(mpEingabeFeld->getEingabeText())))
    mpKnopfBeitreten->setAusgegraut(false);
}

bool CIPAdresseMenue::istIPErlaubt()
{
  mpKnopfBeitreten->setAusgegraut(false);
  return true;
}

// The text is remembered as it stands, without the test and the normal form that Joinen applies.
void CIPAdresseMenue::wennIPWurdeEingegeben(CTView *)
{
  istIPErlaubt();
  merkeIP(CHelfer::wstring2string(mpEingabeFeld->getEingabeText()));
}

// Removing the address first moves a repeated one to the front instead of listing it twice.
// Trimming to nine before the insertion keeps the list at ten: of ten held, a new address pushes
// out the oldest, a known one pushes out none. The argument must not refer to an element of mIPs,
// since remove would destroy it before push_front copies it.
void CIPAdresseMenue::merkeIP(const std::string & ip)
{
  mIPs.remove(ip);
  while (mIPs.size() >= mcMaximaleAnzahlIPs)
    mIPs.pop_back();
  mIPs.push_front(ip);
  speicherIPs();
  CLog::info("IP-Adresse: \"" + ip.substr(0, mcMaximaleIPLaenge) + "\" gemerkt");
}

void CIPAdresseMenue::Joinen(bool an)
{
  if (an)
    return;
  // The field gives up the focus: kept under the connection screen, it would take the keys typed
  // into the lobby's chat. Silently, so that only the address tried is remembered, not a text that
  // is none.
  mpEingabeFeld->verliereDenFokus();
  const std::string text = CHelfer::wstring2string(mpEingabeFeld->getEingabeText());
  const std::string ip = normiereIPv4(text);
  if (ip.empty())
  {
    CLog::warnung("IP-Adresse: \"" + text.substr(0, mcMaximaleIPLaenge) + "\" ist keine IPv4-Adresse; keine Verbindung");
    mpBeschriftung->setText(CUText("Keine gueltige IP-Adresse").getText());
    return;
  }
  mpBeschriftung->setText(CUText("IP-Adresse hier eingeben").getText());
  // The address tried is the one to offer next time, however it was put into the field.
  if (mIPs.empty() || mIPs.front() != ip)
    merkeIP(ip);
  // A cancelled connection screen only hides itself and stays a child of this menu, so the
  // previous one is taken out before the next is added.
  if (mpVerbindungsScreen != nullptr)
    entferne(mpVerbindungsScreen);
  CLog::info("IP-Adresse: Verbindung zu " + ip);
  CDPAddress adresse;
  adresse.setAddresse(ip);
  mpVerbindungsScreen = new CIPVerbindungsScreen(CViewRechteck(CRechteck(0, 0, getBreite(), getHoehe())), adresse);
  fuegeZu(mpVerbindungsScreen);
}

// The stream is tested once, after the writing. A failure is only logged; mIPs keeps its content,
// and the next merkeIP writes the whole list again.
void CIPAdresseMenue::speicherIPs()
{
  CDatei datei;
  datei.openForWrite(CDateiName(std::string(mcIPDatei)));
  schreibeIPs(datei, mIPs);
  if (!datei)
    CLog::fehler("IP-Adressen: die Datei IPNummern.Dat kann nicht geschrieben werden");
}

// Without a file the list stays empty, and the constructor then greys the join button.
void CIPAdresseMenue::ladeIPs()
{
  const CDateiName name{std::string(mcIPDatei)};
  if (!name.existiertDatei())
    return;
  CDatei datei(name);
  mIPs = leseIPs(datei);
}
