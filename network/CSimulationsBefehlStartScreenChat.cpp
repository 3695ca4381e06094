#include "network/CSimulationsBefehlStartScreenChat.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "network/CMultiPlayerSynchronisationsDatenTyp.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

const CKlassenName CSimulationsBefehlStartScreenChat::mKlassenName("CSimulationsBefehlStartScreenChat");
const CSimulationsBefehlStartScreenChat CSimulationsBefehlStartScreenChat::mRegistriereDies(CSimulationsBefehlStartScreenChat::mKlassenName);

CSimulationsBefehlStartScreenChat::CSimulationsBefehlStartScreenChat(CWText text, int sitz) : mText(std::move(text))
{
  setzeSitz(sitz);
}

CEreignis2<CWText, int> & CSimulationsBefehlStartScreenChat::ereignis()
{
  static CEreignis2<CWText, int> ereignis;
  return ereignis;
}

const CSimulationsBefehlStartScreenChat::ISitzplan *& CSimulationsBefehlStartScreenChat::sitzplan()
{
  static const ISitzplan * plan = nullptr;
  return plan;
}

void CSimulationsBefehlStartScreenChat::setSitzplan(const ISitzplan * plan) { sitzplan() = plan; }

void CSimulationsBefehlStartScreenChat::entferneSitzplan(const ISitzplan * plan)
{
  if (sitzplan() == plan)
    sitzplan() = nullptr;
}

int CSimulationsBefehlStartScreenChat::sitzVon(const ISpieler * spieler)
{
  const int sitz = sitzplan() != nullptr ? sitzplan()->getSitzVon(spieler) : mcOhneSitz;
  return gueltigerSitz(sitz) ? sitz : mcOhneSitz;
}

bool CSimulationsBefehlStartScreenChat::gueltigerSitz(int sitz)
{
  return sitz >= 0 && sitz < CMultiPlayerSynchronisationsDatenTyp::mcSitze;
}

void CSimulationsBefehlStartScreenChat::anmeldenAnChat(CEreignisVerbindung2<CWText, int> * verbindung) { ereignis().anmelden(verbindung); }

void CSimulationsBefehlStartScreenChat::abmeldenVonChat(CEreignisVerbindung2<CWText, int> * verbindung) { ereignis().abmelden(verbindung); }

void CSimulationsBefehlStartScreenChat::fuehreAus() { ereignis().feuern(mText, mSitz); }

std::wstring CSimulationsBefehlStartScreenChat::ohneSteuerzeichen(std::wstring zeile)
{
  // The chat window breaks its text at line breaks: one in a line would start a line of its own,
  // under any name the sender wrote after it. Every control character becomes a blank.
  for (wchar_t & zeichen : zeile)
    if (zeichen < L' ' || (zeichen >= 0x7F && zeichen <= 0x9F))
      zeichen = L' ';
  return zeile;
}

void CSimulationsBefehlStartScreenChat::setzeAbsender(const std::string & name, int sitz)
{
  setzeSitz(sitz);
  // The name comes from the guest's own greeting, so it is cleaned like the line.
  const std::wstring vorne = ohneSteuerzeichen(CWText(name).getText()) + L": ";
  std::wstring zeile = ohneSteuerzeichen(mText.getText());
  if (zeile.compare(0, vorne.size(), vorne) != 0)
    zeile = vorne + zeile;
  // Every machine refuses a longer line.
  if (zeile.size() > mcMaxZeichen)
    zeile.resize(mcMaxZeichen);
  mText = CWText(zeile);
}

void CSimulationsBefehlStartScreenChat::serialisiereNach(std::ostream & aus) const
{
  aus << mSitz << ' ' << CHelfer::wstring2string(mText.getText()) << ' ';
}

// The reader sees the parameters as the frame held them: the frame's blank, the seat and its
// blank, the line, the writer's blank and the frame's closing blank. The line itself may hold any
// blanks.
void CSimulationsBefehlStartScreenChat::serialisiereVon(std::istream & ein)
{
  std::string zeile((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  const std::size_t nachSitz = zeile.size() > 1 ? zeile.find(' ', 1) : std::string::npos;
  if (zeile.size() < 3 || zeile.front() != ' ' || nachSitz == std::string::npos || zeile.size() < nachSitz + 3
      || zeile.compare(zeile.size() - 2, 2, "  ") != 0 || zeile.size() - nachSitz - 3 > mcMaxZeichen)
  {
    CLog::fehler("Netzwerk: Chatzeile ohne ihren Rahmen oder laenger als " + std::to_string(mcMaxZeichen) + " Zeichen");
    ein.setstate(std::ios::failbit);
    return;
  }
  const std::string sitz = zeile.substr(1, nachSitz - 1);
  if (sitz != std::to_string(mcOhneSitz) && (sitz.size() != 1 || !gueltigerSitz(sitz[0] - '0')))
  {
    CLog::fehler("Netzwerk: Chatzeile mit dem Sitz \"" + sitz + "\", den es nicht gibt");
    ein.setstate(std::ios::failbit);
    return;
  }
  mSitz = sitz.size() == 1 ? sitz[0] - '0' : mcOhneSitz;
  mText = CWText(ohneSteuerzeichen(CHelfer::string2wstring(zeile.substr(nachSitz + 1, zeile.size() - nachSitz - 3))));
}
