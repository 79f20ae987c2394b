#pragma once
// What the print service (the spooler behind Qt's printers) says of a printer and a job. Qt hands
// a job over and reports success whatever the spooler answers, so the program asks the spooler
// itself, before and after the job, and tells a refusal in the user's words with the spooler's
// reason.
#include <string>

// Why the printer `drucker` (a queue name, "Queue/Instanz" alike) takes no job now: the service
// cannot be reached, the queue is gone, or it accepts no jobs (with the reason the service gives).
// Empty when it takes them, and when the service gives no clear answer.
std::string DruckerAbweisung(const std::string& drucker);

// The highest number of the user's jobs the service knows for `drucker`, 0 for none.
int LetzterAuftrag(const std::string& drucker);

// After a job was handed to `drucker`: why it did not arrive, empty when it did. `vorher` is
// LetzterAuftrag before the job. The service's answer to the hand-over (the last request of this
// thread) and a job numbered above `vorher` count as arrived; a job already printed and dropped
// from the history counts too, unless the queue now refuses or is gone.
std::string AuftragsAbweisung(const std::string& drucker, int vorher);
