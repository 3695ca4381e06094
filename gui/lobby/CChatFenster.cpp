#include "gui/lobby/CChatFenster.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CSpielerNameMenue.h"
#include "network/CSimulationsBefehlStartScreenChat.h"
#include "network/CSimulationsBefehlStartScreenSynchronisation.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/ISpieler.h"

#include <algorithm>
#include <set>

namespace
{
struct CChatLokalerSpieler : ALokalerSpielerKlient
{
  static const ISpieler * spieler() { return existiertLokalerSpieler() ? &getLokalerSpieler() : nullptr; }
};

// The chat's output: its text as one field lays it out, each line in a colour of its own. A text
// field draws in one colour and always from its top, so the text is drawn once per colour, with the
// lines of the other colours left as empty lines of the height they take.
class CChatAusgabe : public CTextFeld
{
public:
  using CTextFeld::CTextFeld;
  void setFarben(const std::vector<std::uint32_t> & farben) { mFarben = farben; }

  void zeigeDich() override
  {
    std::vector<std::wstring> zeilen; // the text begins with a line break: the first line is empty
    for (std::size_t anfang = 0; anfang <= getText().size();)
    {
      const std::size_t ende = std::min(getText().find(L'\n', anfang), getText().size());
      zeilen.push_back(getText().substr(anfang, ende - anfang));
      anfang = ende + 1;
    }
    // Also one colour alone is drawn in its own colour: the field's own is white, which no seat has.
    const std::set<std::uint32_t> farben(mFarben.begin(), mFarben.end());
    if (farben.empty() || zeilen.size() != mFarben.size() + 1)
    {
      CTextFeld::zeigeDich();
      return;
    }
    const std::uint32_t groesse = getSchriftGroesse();
    const int zeilenHoehe = std::max(textOut(L"X", 0, 0, 0, getTextFormat(), groesse), 1);
    std::vector<int> umbrueche(mFarben.size()); // rows a line takes beyond its first
    for (std::size_t i = 0; i < mFarben.size(); ++i)
      umbrueche[i] = std::max(textOut(zeilen[i + 1], 0, 0, 0, getTextFormat(), groesse) / zeilenHoehe - 1, 0);
    for (std::uint32_t farbe : farben)
    {
      std::wstring text;
      for (std::size_t i = 0; i < mFarben.size(); ++i)
        text += L'\n' + (mFarben[i] == farbe ? zeilen[i + 1] : std::wstring(static_cast<std::size_t>(umbrueche[i]), L'\n'));
      textOut(text, 0, 0, farbe, getTextFormat(), groesse);
    }
  }

private:
  std::vector<std::uint32_t> mFarben; // of each line after the first, empty one
};
} // namespace

CChatFenster::CChatFenster(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck)
{
  erstelleGrafikObjekt(&mpHintergrundGrafik, "%Startmenue%multiplayer/chatfenster_background.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Hintergrund_ChatFenster", mpHintergrundGrafik, nullptr);

  CRechteck eingabe = ProzentToPixel(getRechteck("HM_Text_ChatEingabe"), getBreite(), getHoehe());
  mpEingabe = new CTastaturEingabeFeld(eingabe, 0xFFFFFFFFu, 0,
                                       CTastaturEingabeFeld::mcKleinbuchstaben | CTastaturEingabeFeld::mcGrossbuchstaben |
                                         CTastaturEingabeFeld::mcZiffern | CTastaturEingabeFeld::mcPunktUndLeerzeichen |
                                         CTastaturEingabeFeld::mcSatzzeichen);
  fuegeZu(mpEingabe);
  mpEingabeVerbindung =
    std::make_unique<CEreignisBehandler1<CChatFenster, CTView *>>(this, &CChatFenster::wennChatWurdeEingegeben);
  mpEingabe->AnmeldenAnFocusGehtVerloren(mpEingabeVerbindung.get());
  mpEingabe->setClearTextOnFocus(true);

  // As the menus make a text field, as a field that draws each line in its colour.
  const int zeilen = std::max(mcAnzahlZeilenChatAnzeiger.get(), 1);
  mpAusgabe = new CChatAusgabe(platziere("HM_MultiPlayer_ChatAusgabe"), 0xFFFFFFFFu, 0);
  mpAusgabe->setTextFormat(0x10);
  const int hoehe = mpAusgabe->getHoehe();
  const int rand = static_cast<int>(static_cast<double>(hoehe) * (0.25 / zeilen));
  mpAusgabe->setTextGroesse(static_cast<std::uint32_t>((hoehe - rand) / zeilen));
  fuegeZu(mpAusgabe);

  mSitzFarben = CMultiPlayerSynchronisationsDatenTyp::getFarbNamen();
  mpChatVerbindung = std::make_unique<CEreignisBehandler2<CChatFenster, CWText, int>>(this, &CChatFenster::ChatAenderung);
  CSimulationsBefehlStartScreenChat::anmeldenAnChat(mpChatVerbindung.get());
  mpSitzVerbindung = std::make_unique<CEreignisBehandler1<CChatFenster, CMultiPlayerSynchronisationsDatenTyp>>(
    this, &CChatFenster::wennSitzeGeaendert);
  CSimulationsBefehlStartScreenSynchronisation::anmeldenAnSychnronisation(mpSitzVerbindung.get());
  // The file may have been written by hand: a line must stay within what the chat command carries.
  mSpielerName = CHelfer::ladeNamen().substr(0, CSpielerNameMenue::mcMaximaleNamensLaenge);
}

CChatFenster::~CChatFenster()
{
  CSimulationsBefehlStartScreenChat::abmeldenVonChat(mpChatVerbindung.get());
  mpChatVerbindung.reset();
  CSimulationsBefehlStartScreenSynchronisation::abmeldenVonSychnronisation(mpSitzVerbindung.get());
  mpSitzVerbindung.reset();
  mpEingabe->AbmeldenVonFocusGehtVerloren(mpEingabeVerbindung.get());
  mpEingabeVerbindung.reset();
  mpHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpHintergrund);
  mpHintergrund = nullptr;
  if (mpHintergrundGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpHintergrundGrafik);
}

void CChatFenster::wennChatWurdeEingegeben(CTView *)
{
  // Enter in an empty field says nothing: a line of the name alone would only interrupt the others.
  const std::wstring & eingabe = mpEingabe->getEingabeText();
  if (eingabe.find_first_not_of(L' ') == std::wstring::npos)
  {
    mpEingabe->setText(L"");
    return;
  }
  // The name the host gave this player, which every other machine shows before his lines.
  std::string name = mSpielerName;
  if (const ISpieler * ich = CChatLokalerSpieler::spieler(); ich != nullptr && !ich->getNamen().empty())
    name = ich->getNamen();
  const std::wstring zeile = CUText(name).getText() + L": " + eingabe;
  CSimulationsBefehlStartScreenChat befehl{CWText(zeile)};
  befehl.schickeAb();
  // The line now stands in the output; left in the field it would read as not sent yet.
  mpEingabe->setText(L"");
}

void CChatFenster::leere()
{
  mZeilen.clear();
  mFarben.clear();
  mGezeigteFarben.clear();
  static_cast<CChatAusgabe *>(mpAusgabe)->setFarben({});
  mErsteGezeigteZeile = 1;
  mpAusgabe->setText(L"");
  mpAusgabe->setSollGezeigtWerden(true);
}

void CChatFenster::ChatAenderung(CWText zeile, int sitz) { aktualisiereTextausgabe(zeile.getText(), farbeDesSitzes(sitz)); }

void CChatFenster::wennSitzeGeaendert(CMultiPlayerSynchronisationsDatenTyp daten) { mSitzFarben = daten.mFarbReihenfolge; }

std::uint32_t CChatFenster::farbeDesSitzes(int sitz) const
{
  if (!CSimulationsBefehlStartScreenChat::gueltigerSitz(sitz))
    return mcOhneSitzFarbe;
  const auto & farbNamen = CMultiPlayerSynchronisationsDatenTyp::getFarbNamen();
  const auto farbe = std::find(farbNamen.begin(), farbNamen.end(), mSitzFarben[static_cast<std::size_t>(sitz)]);
  return farbe == farbNamen.end() ? mcOhneSitzFarbe : ASpieler::getFarbeDerNummer(static_cast<int>(farbe - farbNamen.begin()));
}

void CChatFenster::aktualisiereTextausgabe(const std::wstring & zeile, std::uint32_t farbe)
{
  mZeilen.push_back(zeile);
  mFarben.push_back(farbe);
  const int n = static_cast<int>(mZeilen.size());
  const int slots = std::max(mcAnzahlZeilenChatAnzeiger.get(), 1);
  if (n > slots)
    mErsteGezeigteZeile = n - slots + 1;
  // Lines are dropped from the top until the text fits the field.
  for (int k = 0; k < slots; ++k)
  {
    std::wstring text;
    mGezeigteFarben.clear();
    for (int s = k + 1; s <= slots; ++s)
    {
      const int nummer = mErsteGezeigteZeile + s - 1;
      if (nummer <= n)
      {
        text += L'\n' + mZeilen[static_cast<std::size_t>(nummer - 1)];
        mGezeigteFarben.push_back(mFarben[static_cast<std::size_t>(nummer - 1)]);
      }
    }
    mpAusgabe->setText(text);
    static_cast<CChatAusgabe *>(mpAusgabe)->setFarben(mGezeigteFarben);
    if (mpAusgabe->getHoeheDesDargestelltenTextes() <= mpAusgabe->getHoehe())
      break;
  }
  mpAusgabe->setSollGezeigtWerden(true);
}
