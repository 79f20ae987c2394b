// The floor under bench/dde-rundreise: a server of the same name and topic that does no work,
// on libdbus in its only thread, so that the round trip against it is what the bus costs by
// itself on this machine: each call crosses the bus daemon twice, where a ping of the daemon
// crosses it once.
//   bench/dde-rundreise 3000 3 build/bench/dde_boden
#include <dbus/dbus.h>

#include <cstring>

namespace {

DBusHandlerResult Topic(DBusConnection* bus, DBusMessage* ruf, void*)
{
    if (dbus_message_get_type(ruf) != DBUS_MESSAGE_TYPE_METHOD_CALL)
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    DBusMessage* antwort = dbus_message_new_method_return(ruf);
    if (!antwort)
        return DBUS_HANDLER_RESULT_NEED_MEMORY;
    const char* text = "1.234,56";
    if (std::strcmp(dbus_message_get_member(ruf), "Request") == 0)
        dbus_message_append_args(antwort, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
    dbus_connection_send(bus, antwort, nullptr);
    dbus_message_unref(antwort);
    return DBUS_HANDLER_RESULT_HANDLED;
}

} // namespace

int main()
{
    DBusError fehler;
    dbus_error_init(&fehler);
    DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, &fehler);
    if (!bus)
        return 1;
    const DBusObjectPathVTable tabelle = {nullptr, &Topic, nullptr, nullptr, nullptr, nullptr};
    if (!dbus_connection_register_object_path(bus, "/LOHN", &tabelle, nullptr) ||
        dbus_bus_request_name(bus, "de.Tovar.Vantrl32", 0, &fehler) !=
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
        return 1;
    while (dbus_connection_read_write_dispatch(bus, -1)) {
    }
    return 0;
}
