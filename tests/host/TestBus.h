#pragma once

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "SessionBus.h"

// A session bus for the program to ask: a socket listening in a temporary directory or in the
// abstract namespace, that answers the first connection, takes it and stays silent, or hangs up
// on it; or answers the first and then holds the second, unanswered, until told to hang up.
class TestBus {
public:
    enum class Manner { Answers, StaysSilent, HangsUp, Gone, AnswersThenHolds };

    TestBus(Manner manner, bool abstract);
    TestBus(const TestBus&) = delete;
    TestBus& operator=(const TestBus&) = delete;
    ~TestBus();

    bool bound() const { return bound_; }
    const BusSocket& socket() const { return socket_; }
    // The bus's address, as DBUS_SESSION_BUS_ADDRESS names it.
    std::string address() const;

    // AnswersThenHolds: whether the second connection came within `patience` and is held.
    bool holding(std::chrono::milliseconds patience);
    // AnswersThenHolds: hangs up on the connection held.
    void hangUp();

private:
    int accept() const;
    void serve(Manner manner);

    QTemporaryDir dir_;
    BusSocket socket_;
    int listener_ = -1;
    bool bound_ = false;
    std::atomic<int> held_{-1};
    std::promise<void> holdingPromise_;
    std::future<void> holdingFuture_ = holdingPromise_.get_future();
    std::thread peer_;
};
