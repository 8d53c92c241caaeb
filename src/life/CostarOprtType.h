#pragma once

namespace tess::data {

// What the master can do with one family member: the ids of the "costar_oprt" rows.
enum class CostarOprtType {
  孝顺 = 1,  // honour a parent
  恩爱 = 2,  // time with a wife
  教育 = 3,  // teach a child
  休妻 = 4,  // send a wife away
  扶正 = 5,  // raise a concubine to wife
  废后 = 6,  // depose the empress
  立后 = 7,  // install an empress
};

}  // namespace tess::data
