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
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/players/ISpieler.h"

#include <algorithm>

namespace
{
struct CChatLokalerSpieler : ALokalerSpielerKlient
{
  static const ISpieler * spieler() { return existiertLokalerSpieler() ? &getLokalerSpieler() : nullptr; }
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

  erstelleTextAnzeigeObjekt(&mpAusgabe, "HM_MultiPlayer_ChatAusgabe", L"", 0x10, 0xFFFFFFFFu,
                            std::max(mcAnzahlZeilenChatAnzeiger.get(), 1));

  mpChatVerbindung = std::make_unique<CEreignisBehandler1<CChatFenster, CWText>>(this, &CChatFenster::ChatAenderung);
  CSimulationsBefehlStartScreenChat::anmeldenAnChat(mpChatVerbindung.get());
  // The file may have been written by hand: a line must stay within what the chat command carries.
  mSpielerName = CHelfer::ladeNamen().substr(0, CSpielerNameMenue::mcMaximaleNamensLaenge);
}

CChatFenster::~CChatFenster()
{
  CSimulationsBefehlStartScreenChat::abmeldenVonChat(mpChatVerbindung.get());
  mpChatVerbindung.reset();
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
  // The name the host gave this player, which every other machine shows before his lines.
  std::string name = mSpielerName;
  if (const ISpieler * ich = CChatLokalerSpieler::spieler(); ich != nullptr && !ich->getNamen().empty())
    name = ich->getNamen();
  const std::wstring zeile = CUText(name).getText() + L": " + mpEingabe->getText();
  CSimulationsBefehlStartScreenChat befehl{CWText(zeile)};
  befehl.schickeAb();
}

void CChatFenster::leere()
{
  mZeilen.clear();
  mErsteGezeigteZeile = 1;
  mpAusgabe->setText(L"");
  mpAusgabe->setSollGezeigtWerden(true);
}

void CChatFenster::ChatAenderung(CWText zeile) { aktualisiereTextausgabe(zeile.getText()); }

void CChatFenster::aktualisiereTextausgabe(const std::wstring & zeile)
{
  mZeilen.push_back(zeile);
  const int n = static_cast<int>(mZeilen.size());
  const int slots = std::max(mcAnzahlZeilenChatAnzeiger.get(), 1);
  if (n > slots)
    mErsteGezeigteZeile = n - slots + 1;
  // Lines are dropped from the top until the text fits the field.
  for (int k = 0; k < slots; ++k)
  {
    std::wstring text;
    for (int s = k + 1; s <= slots; ++s)
    {
      const int nummer = mErsteGezeigteZeile + s - 1;
      if (nummer <= n)
        text += L'\n' + mZeilen[static_cast<std::size_t>(nummer - 1)];
    }
    mpAusgabe->setText(text);
    if (mpAusgabe->getHoeheDesDargestelltenTextes() <= mpAusgabe->getHoehe())
      break;
  }
  mpAusgabe->setSollGezeigtWerden(true);
}
