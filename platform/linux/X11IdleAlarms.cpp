// SPDX-License-Identifier: MIT
#include "X11IdleAlarms.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <xcb/sync.h>
#include <xcb/xcb.h>
// Only for DisplayString, a field of the display's own structure: no Xlib
// function is called.
#include <X11/Xlib.h>

namespace hourglen {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

std::int64_t toInt64(xcb_sync_int64_t value) {
    return static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(value.hi)) << 32) | value.lo);
}

xcb_sync_int64_t fromInt64(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return {static_cast<std::int32_t>(bits >> 32), static_cast<std::uint32_t>(bits)};
}

std::optional<xcb_sync_counter_t> idleCounter(xcb_connection_t* connection) {
    Reply<xcb_sync_list_system_counters_reply_t> list(xcb_sync_list_system_counters_reply(
        connection, xcb_sync_list_system_counters(connection), nullptr));
    if (list == nullptr) {
        return std::nullopt;
    }
    // The entries are read by hand: the library's accessors take the name to
    // start at the padded size of the entry's fixed part, two bytes late.
    // Each entry: counter (4), resolution (8), name length (2), name, padded
    // to 4 bytes.
    constexpr std::size_t fixedPart = 14;
    static constexpr char wanted[] = "IDLETIME";
    const auto* data = reinterpret_cast<const unsigned char*>(
        xcb_sync_list_system_counters_counters_iterator(list.get()).data);
    const std::size_t size = std::size_t{list->length} * 4;
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < list->counters_len && at + fixedPart <= size; ++i) {
        xcb_sync_counter_t counter = 0;
        std::uint16_t nameLength = 0;
        std::memcpy(&counter, data + at, sizeof counter);
        std::memcpy(&nameLength, data + at + 12, sizeof nameLength);
        const std::size_t nameAt = at + fixedPart;
        if (nameAt + nameLength > size) {
            break;
        }
        if (nameLength == sizeof wanted - 1 &&
            std::memcmp(data + nameAt, wanted, nameLength) == 0) {
            return counter;
        }
        at = (nameAt + nameLength + 3) & ~std::size_t{3};
    }
    return std::nullopt;
}

// An alarm that reports each time the counter passes `value` in the direction
// `test` names; it stays armed after it fires.
std::uint32_t createAlarm(xcb_connection_t* connection, xcb_sync_counter_t counter,
                          std::int64_t value, xcb_sync_testtype_t test) {
    const xcb_sync_alarm_t alarm = xcb_generate_id(connection);
    xcb_sync_create_alarm_value_list_t values{};
    values.counter = counter;
    values.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
    values.value = fromInt64(value);
    values.testType = test;
    values.delta = fromInt64(0);
    values.events = 1;
    const std::uint32_t mask = XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE |
                               XCB_SYNC_CA_TEST_TYPE | XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS;
    Reply<xcb_generic_error_t> error(xcb_request_check(
        connection, xcb_sync_create_alarm_aux_checked(connection, alarm, mask, &values)));
    return error == nullptr ? alarm : 0;
}

struct AlarmEvent {
    xcb_sync_alarm_t alarm;
    std::int64_t counterValue;
};

std::optional<AlarmEvent> alarmOf(const xcb_generic_event_t* event, std::uint8_t alarmNotify) {
    if ((event->response_type & 0x7f) != alarmNotify) {
        return std::nullopt;
    }
    const auto* notify = reinterpret_cast<const xcb_sync_alarm_notify_event_t*>(event);
    return AlarmEvent{notify->alarm, toInt64(notify->counter_value)};
}

} // namespace

X11IdleAlarms::X11IdleAlarms(xcb_connection_t* connection, Clocks clocks)
    : NotifiedIdleInput(std::move(clocks)), connection_(connection) {}

std::unique_ptr<X11IdleAlarms> X11IdleAlarms::open(Clocks clocks) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr) {
        return nullptr;
    }
    // The server the program's windows are on; without Xlib, Qt went by
    // DISPLAY, as xcb_connect does when given no name. The events come on a
    // connection of their own so that Qt's event reader thread does not wake
    // for them as well.
    const char* name = x11->display() != nullptr ? DisplayString(x11->display()) : nullptr;
    // xcb_connect hands back a connection object even when it fails, to be
    // released like any other.
    std::unique_ptr<X11IdleAlarms> self(
        new X11IdleAlarms(xcb_connect(name, nullptr), std::move(clocks)));
    xcb_connection_t* connection = self->connection_;
    if (xcb_connection_has_error(connection) != 0) {
        return nullptr;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection, &xcb_sync_id);
    if (ext == nullptr || ext->present == 0) {
        return nullptr;
    }
    self->alarmNotify_ = static_cast<std::uint8_t>(ext->first_event + XCB_SYNC_ALARM_NOTIFY);
    // The extension wants its version agreed on before any other request.
    Reply<xcb_sync_initialize_reply_t> version(xcb_sync_initialize_reply(
        connection, xcb_sync_initialize(connection, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION),
        nullptr));
    if (version == nullptr) {
        return nullptr;
    }
    const auto counter = idleCounter(connection);
    if (!counter) {
        return nullptr;
    }
    // Transitions, not comparisons: each alarm fires once per crossing and
    // stays armed, and neither makes the server check the counter while its
    // condition holds.
    self->idleAlarm_ =
        createAlarm(connection, *counter, notifyAfterMs, XCB_SYNC_TESTTYPE_POSITIVE_TRANSITION);
    self->resumeAlarm_ =
        createAlarm(connection, *counter, notifyAfterMs - 1, XCB_SYNC_TESTTYPE_NEGATIVE_TRANSITION);
    if (self->idleAlarm_ == 0 || self->resumeAlarm_ == 0) {
        return nullptr;
    }

    // The alarms only report changes: the state they start from is asked for
    // once, after they are armed, so that no change falls between the two.
    const xcb_sync_query_counter_cookie_t query = xcb_sync_query_counter(connection, *counter);
    Reply<xcb_sync_query_counter_reply_t> idle(
        xcb_sync_query_counter_reply(connection, query, nullptr));
    if (idle == nullptr) {
        return nullptr;
    }
    const std::int64_t idleMs = toInt64(idle->counter_value);
    if (idleMs >= notifyAfterMs) {
        self->idled(idledTick(self->tickCount(), idleMs));
    }
    // Alarms that fired before the answer are older news than it.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection)) {
        const auto alarm = alarmOf(event, self->alarmNotify_);
        if (alarm && static_cast<std::int32_t>(event->full_sequence - query.sequence) >= 0) {
            self->onAlarm(alarm->alarm, alarm->counterValue);
        }
        std::free(event);
    }

    self->watch(xcb_get_file_descriptor(connection));
    return self;
}

X11IdleAlarms::~X11IdleAlarms() {
    stopWatching();
    // The server drops the alarms together with the connection.
    xcb_disconnect(connection_);
}

std::uint32_t X11IdleAlarms::idledTick(std::uint32_t nowTick, std::int64_t idleMs) {
    constexpr std::int64_t longest = std::numeric_limits<std::int32_t>::max();
    const std::int64_t idle = std::clamp<std::int64_t>(idleMs, notifyAfterMs, longest);
    // Tick values wrap at 2^32; unsigned arithmetic keeps differences right.
    return nowTick - static_cast<std::uint32_t>(idle - notifyAfterMs);
}

void X11IdleAlarms::pump() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if (const auto alarm = alarmOf(event, alarmNotify_)) {
            onAlarm(alarm->alarm, alarm->counterValue);
        }
        std::free(event);
    }
    if (watching() && xcb_connection_has_error(connection_) != 0) {
        // A lost server leaves the socket readable for ever. Without it no
        // idle time is known, which must not start a pause.
        stopWatching();
        resumed();
    }
}

void X11IdleAlarms::onAlarm(std::uint32_t alarm, std::int64_t idleMs) {
    if (alarm == idleAlarm_) {
        idled(idledTick(tickCount(), idleMs));
    } else if (alarm == resumeAlarm_) {
        resumed();
    }
}

} // namespace hourglen
