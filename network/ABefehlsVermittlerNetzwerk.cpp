#include "network/ABefehlsVermittlerNetzwerk.h"

#include "foundation/CKritischerAbschnitt.h"
#include "foundation/CLog.h"
#include "network/ADirectPlayKlient.h"
#include "network/CNetzwerkNachrichtMsgIDReceive.h"
#include "network/IDirectPlayAbstraktion.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/ISimulationsBefehl.h"

#include <memory>

std::uint32_t ABefehlsVermittlerNetzwerk::mLocalPlayerDPNID = 0;
std::uint32_t ABefehlsVermittlerNetzwerk::mHostDPNID = 0;
std::atomic<int> ABefehlsVermittlerNetzwerk::msAnzahlAufnehmende{0};

namespace
{
const std::uint32_t mcVermittlerNiemand = 0;
}

ABefehlsVermittlerNetzwerk::ABefehlsVermittlerNetzwerk() : mpEmpfaenger(&mcVermittlerNiemand) { ++msAnzahlAufnehmende; }

ABefehlsVermittlerNetzwerk::~ABefehlsVermittlerNetzwerk()
{
  loescheAlleNachrichten();
  if (mbInitialisierungsPhase)
    --msAnzahlAufnehmende;
}

void ABefehlsVermittlerNetzwerk::setIstInInitialisierungsPhase(bool phase)
{
  if (phase != mbInitialisierungsPhase)
    msAnzahlAufnehmende += phase ? 1 : -1;
  mbInitialisierungsPhase = phase;
}

std::int32_t ABefehlsVermittlerNetzwerk::behandleAbschicken(ISimulationsBefehl & befehl)
{
  if (mbInitialisierungsPhase)
  {
    versende(getEmpfaenger(), befehl.getAlsString());
    befehl.fuehreAus();
  }
  else
    fuegeAbzuschickendenBefehlHinzu(CBefehlAlsText(befehl.getAlsString()));
  return 0;
}

// Creating the simulation of a network game belongs to the simulation facade, which this build of
// the simulation library does not contain yet; the request is refused openly.
void ABefehlsVermittlerNetzwerk::initialisiereSimulation(ASimulationsParameter &)
{
  CLog::fehler("Netzwerk: keine Simulation erstellt, die Simulationsfassade fehlt");
}

std::int32_t ABefehlsVermittlerNetzwerk::behandleEmpfang(ISimulationsBefehl & befehl)
{
  befehl.fuehreAus();
  return 0;
}

std::int32_t ABefehlsVermittlerNetzwerk::versende(const std::uint32_t & empfaenger, ISimulationsBefehl & befehl)
{
  if (!ADirectPlayKlient::existiertDP())
    return DPNERR_UNINITIALIZED;
  CNetzwerkNachrichtMsgIDReceive nachricht(befehl);
  return ADirectPlayKlient::getDP().SendTo(empfaenger, &nachricht.getBufferDesc(), mMsgSendenTimeOut, nullptr,
                                           nullptr, mDXSendFlags);
}

std::int32_t ABefehlsVermittlerNetzwerk::versende(const std::uint32_t & empfaenger, const std::string & text)
{
  if (!ADirectPlayKlient::existiertDP())
    return DPNERR_UNINITIALIZED;
  DPN_BUFFER_DESC puffer;
  puffer.dwBufferSize = static_cast<DWORD>(text.size());
  puffer.pBufferData = reinterpret_cast<unsigned char *>(const_cast<char *>(text.data()));
  return ADirectPlayKlient::getDP().SendTo(empfaenger, &puffer, mMsgSendenTimeOut, nullptr, nullptr, mDXSendFlags);
}

void ABefehlsVermittlerNetzwerk::fuehreAlleAuszufuehrendenBefehleAus()
{
  for (const CBefehlAlsText & text : mExekutionsListe)
  {
    std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(text.getText()));
    if (befehl)
      befehl->fuehreAus();
  }
  mExekutionsListe.clear();
}

void ABefehlsVermittlerNetzwerk::kopiereAlleAbzuschickendenBefehleZudenAuszufuehrendenBefehlen()
{
  mExekutionsListe.insert(mExekutionsListe.end(), mVersandListe.begin(), mVersandListe.end());
}

std::list<INetzwerkNachricht *> & ABefehlsVermittlerNetzwerk::nachrichtenQueue()
{
  static std::list<INetzwerkNachricht *> queue;
  return queue;
}

CKritischerAbschnitt & ABefehlsVermittlerNetzwerk::kaNachrichtenQueue()
{
  static CKritischerAbschnitt abschnitt;
  return abschnitt;
}

void ABefehlsVermittlerNetzwerk::pushNachricht(INetzwerkNachricht * nachricht)
{
  if (nachricht == nullptr)
    return;
  kaNachrichtenQueue().betrete();
  nachrichtenQueue().push_back(nachricht);
  kaNachrichtenQueue().verlasse();
}

INetzwerkNachricht * ABefehlsVermittlerNetzwerk::popNachricht()
{
  INetzwerkNachricht * nachricht = nullptr;
  kaNachrichtenQueue().betrete();
  if (istNachrichtVorhanden())
  {
    nachricht = nachrichtenQueue().front();
    nachrichtenQueue().pop_front();
  }
  kaNachrichtenQueue().verlasse();
  return nachricht;
}

bool ABefehlsVermittlerNetzwerk::istNachrichtVorhanden() { return !nachrichtenQueue().empty(); }

void ABefehlsVermittlerNetzwerk::schrittNichtBlockierend() { fuehreAlleNachrichtenAus(); }

void ABefehlsVermittlerNetzwerk::fuehreAlleNachrichtenAus()
{
  while (INetzwerkNachricht * nachricht = popNachricht())
  {
    std::unique_ptr<INetzwerkNachricht> besitz(nachricht);
    besitz->fuehreAus();
  }
}

void ABefehlsVermittlerNetzwerk::loescheAlleNachrichten()
{
  while (INetzwerkNachricht * nachricht = popNachricht())
    delete nachricht;
}
