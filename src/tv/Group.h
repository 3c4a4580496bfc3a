#pragma once

#include "tv/View.h"

#include <memory>
#include <vector>

namespace dvor {

// The phase of a focused event's delivery inside a group.
enum class TPhase { Focused, PreProcess, PostProcess };

// A view made of child views. Children are kept in insertion order, which is the Tab order;
// the last one is on top of the Z-order.
class TGroup : public TView {
  public:
    explicit TGroup(const TRect& bounds);
    ~TGroup() override;

    // Inserts a view that the group owns from now on, and answers it.
    template <class T> T* Insert(std::unique_ptr<T> view) {
        T* p = view.get();
        Adopt(std::unique_ptr<TView>(std::move(view)));
        return p;
    }
    // Inserts a view that the caller keeps owning (it must outlive its stay in the group).
    void InsertView(TView& view);
    // Takes a view out of the group. An owned view comes back to the caller; a borrowed one
    // gives nullptr.
    std::unique_ptr<TView> Remove(TView* view);
    // Takes a view out and destroys it when the group owned it. Inside a program the
    // destruction waits for the next event fetch of the loop that is running, so a view may
    // delete itself from its own event handler.
    void Delete(TView* view);

    const std::vector<TView*>& Children() const { return children_; }
    TView* Current() const { return current_; }
    void SetCurrent(TView* view);
    // Moves the focus to the next (or previous) selectable view in insertion order.
    void SelectNext(bool backwards);
    // Focuses the first selectable view in insertion order.
    void SelectFirst();
    void BringToFront(TView* view);
    // Moves a child to the given place of the Z-order (0 is the bottom).
    void PlaceAt(TView* view, std::size_t index);
    TPhase Phase() const { return phase_; }

    // Runs a view modally inside this group and answers the command that ended it. A view
    // that has no owner is inserted for the time it runs.
    TCommand ExecView(TView& view);
    TCommand Execute() override;
    void EndModal(TCommand command) override;
    TCommand EndState() const { return endState_; }

    void HandleEvent(TEvent& event) override;
    void Draw() override;
    void ChangeBounds(const TRect& bounds) override;
    void SetState(std::uint16_t flags, bool enable) override;
    THelpCtx GetHelpCtx() const override;
    // Asks every child in insertion order; the first refusal answers false.
    bool Valid(TCommand command) override;

    std::size_t DataSize() const override;
    void GetData(TDataSlice data) override;
    void SetData(TDataSlice data) override;

  private:
    friend class TView;
    void Adopt(std::unique_ptr<TView> view);
    void Attach(TView* view);
    void Detach(TView* view);
    // After the current view left: the topmost selectable view becomes current.
    void ResetCurrent();
    void Deliver(TView* view, TEvent& event);

    std::vector<TView*> children_;
    std::vector<std::unique_ptr<TView>> owned_;
    TView* current_ = nullptr;
    TPhase phase_ = TPhase::Focused;
    TCommand endState_ = 0;
};

} // namespace dvor
