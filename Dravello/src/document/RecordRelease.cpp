#include "RecordRelease.h"

#include "ApplicationLifetime.h"
#include "DocumentGraphicModel.h"
#include "DocumentMetaData.h"
#include "FreedHeap.h"
#include "JobRunner.h"
#include "SceneAssembly.h"

#include <utility>

namespace {

// Takes the scene out of a record that is about to go, for the slices.
void disposeSceneOf(DocumentMetaData& record)
{
    DocumentMetaData::GraphicModelPtr& scene = record.m_graphicModel;
    if (!scene.GetData() || !scene.IsOnlyReference())
        return;
    DocumentGraphicModel* model = scene.GetData();
    scene.SetData(nullptr);
    scene = DocumentMetaData::GraphicModelPtr();
    disposeSceneInSlices(model);
}

// Deletes the records handed to it on a thread of its own, oldest first.
// It ends, having deleted what is left, with the application object.
class RecordReleaser : public JobRunner {
public:
    RecordReleaser() : JobRunner("the record releaser") {}

    void add(std::unique_ptr<DocumentMetaData> record)
    {
        run([record = std::move(record)](const JobStop&) mutable {
            record.reset();
            giveBackFreedHeap();
        });
    }
};

} // namespace

void releaseRecord(MetadataPtr& record)
{
    MetadataPtr last;
    std::swap(last, record);
    if (!last.GetData() || !last.IsOnlyReference())
        return;
    disposeSceneOf(*last.GetData());
    // The record goes as the releaser lets go of the handle's last count.
    DocumentMetaData* owned = last.GetData();
    last.SetData(nullptr);
    untilTheApplicationEnds<RecordReleaser>().add(std::unique_ptr<DocumentMetaData>(owned));
}

void releaseRecord(std::unique_ptr<DocumentMetaData> record)
{
    if (!record)
        return;
    disposeSceneOf(*record);
    untilTheApplicationEnds<RecordReleaser>().add(std::move(record));
}
