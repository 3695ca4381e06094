#pragma once

#include "network/ANetzwerkNachricht.h"
#include "network/CDPBuffer.h"
#include "network/ZeltrupAPI.h"

#include <cstddef>
#include <memory>
#include <string>

class ISimulationsBefehl;

// The game message: one simulation command in its text form. Built from a command for sending, or
// from what a participant sent; the received text is read into a command only on the main thread,
// where the command registry and the simulation are used anyway.
class ZELTRUP_API CNetzwerkNachrichtMsgIDReceive : public ANetzwerkNachricht
{
public:
  CNetzwerkNachrichtMsgIDReceive();
  explicit CNetzwerkNachrichtMsgIDReceive(std::uint32_t id);
  // For sending: the command's text form as payload; the command stays the caller's.
  explicit CNetzwerkNachrichtMsgIDReceive(ISimulationsBefehl & befehl);
  ~CNetzwerkNachrichtMsgIDReceive() override;

  // Copies the payload; a payload beyond the bound is refused.
  void serialisiereVon(void * nachricht) override;
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtMsgIDReceive(); }
  // Rebuilds the command and hands it to the installed network broker; a sender that is no player
  // of the session, a text that is no command, or no broker drops it with a line in the log.
  std::int32_t fuehreAus() override;
  std::uint32_t getMsgTypeID() const override { return DPN_MSGID_RECEIVE; }

  const DPNMSG_RECEIVE & getNachricht() const { return mNachricht; }
  const std::string & getText() const { return mText; }
  // The command sent, or the one read when the message was carried out; null before.
  ISimulationsBefehl * getBefehl() const { return mpBefehl != nullptr ? mpBefehl : mpEmpfangen.get(); }

  // No command text needs more; a longer message is dropped unread.
  static constexpr std::size_t mcMaxNachrichtenGroesse = 256 * 1024;
  static const CNetzwerkNachrichtMsgIDReceive mRegistriereDies;

private:
  DPNMSG_RECEIVE mNachricht;
  ISimulationsBefehl * mpBefehl = nullptr; // the command sent, not owned
  std::unique_ptr<ISimulationsBefehl> mpEmpfangen;
  CDPBuffer mPuffer;
  std::string mText;
};
