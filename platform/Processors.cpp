#include "Processors.h"
#include <QThread>
#include <algorithm>

namespace tesselo {

unsigned UsableProcessors() {
    return unsigned(std::max(1, QThread::idealThreadCount()));
}

} // namespace tesselo
