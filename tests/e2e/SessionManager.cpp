// SPDX-License-Identifier: MIT
// A minimal X11 session manager for the end-to-end tests: it accepts clients
// on its own ICE address, which it prints, and on a line from its standard
// input ends the session as a desktop does at log-off: it asks every client
// to save itself for a shutdown and then tells it to die.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<SmsConn> clients;

Status registerClient(SmsConn conn, SmPointer, char* previousId) {
    char* id = SmsGenerateClientID(conn);
    SmsRegisterClientReply(conn, id);
    std::free(id);
    std::free(previousId);
    clients.push_back(conn);
    std::printf("registered\n");
    std::fflush(stdout);
    return 1;
}

void saveYourselfDone(SmsConn conn, SmPointer, Bool) {
    SmsDie(conn);
}

void interactRequest(SmsConn conn, SmPointer, int) {
    SmsInteract(conn);
}

void ignoreInteractDone(SmsConn, SmPointer, Bool) {}
void ignoreSaveRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void ignoreP2Request(SmsConn, SmPointer) {}
void closeConnection(SmsConn conn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    std::printf("closed\n");
    std::fflush(stdout);
}
void setProperties(SmsConn, SmPointer, int count, SmProp** props) {
    for (int i = 0; i < count; ++i) {
        SmFreeProperty(props[i]);
    }
    std::free(props);
}
void deleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) {
        std::free(names[i]);
    }
    std::free(names);
}
void getProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

Status newClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = ignoreInteractDone;
    callbacks->save_yourself_request.callback = ignoreSaveRequest;
    callbacks->save_yourself_phase2_request.callback = ignoreP2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

// Clients of the test's own session may connect without authentication.
Bool anyHost(char*) {
    return True;
}

} // namespace

int main() {
    char error[256] = "";
    if (!SmsInitialize("hourglen-test", "1.0", newClient, nullptr, anyHost, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], anyHost);
    }
    char* address = IceComposeNetworkIdList(count, listeners);
    std::printf("%s\n", address);
    std::fflush(stdout);

    std::vector<IceConn> connections;
    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back({STDIN_FILENO, POLLIN, 0});
        for (int i = 0; i < count; ++i) {
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        }
        for (IceConn c : connections) {
            fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), -1) < 0) {
            return 1;
        }
        if (fds[0].revents) {
            char line[64];
            if (!std::fgets(line, sizeof line, stdin)) {
                return 0;
            }
            for (SmsConn client : clients) {
                SmsSaveYourself(client, SmSaveLocal, True, SmInteractStyleNone, False);
            }
        }
        for (int i = 0; i < count; ++i) {
            if (fds[1 + i].revents) {
                IceAcceptStatus status;
                IceConn c = IceAcceptConnection(listeners[i], &status);
                if (c != nullptr) {
                    while (IceConnectionStatus(c) == IceConnectPending) {
                        IceProcessMessages(c, nullptr, nullptr);
                    }
                    if (IceConnectionStatus(c) == IceConnectAccepted) {
                        connections.push_back(c);
                    }
                }
            }
        }
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (fds[1 + count + i].revents) {
                if (IceProcessMessages(connections[i], nullptr, nullptr) ==
                    IceProcessMessagesConnectionClosed) {
                    connections.erase(connections.begin() + static_cast<long>(i));
                    break;
                }
            }
        }
    }
}
